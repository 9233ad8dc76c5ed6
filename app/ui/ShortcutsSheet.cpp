/*
 * Builds a dialog that lists key actions beside the keys that trigger them. An opener picks the
 * actions, either those live in a window or the whole table, and hands them to the constructor,
 * which builds the scrolling list as an argument for its base class; the opener then shows the
 * sheet. The list puts a heading above each run of actions that share the same first screen, so
 * the actions must arrive already ordered by that screen.
 */
#include "ui/ShortcutsSheet.h"

#include "ui/KeyActions.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quintavel::ui {

namespace {

const QString kTitle = QStringLiteral("แป้นพิมพ์ลัด");

QWidget *actionRow(const KeyAction &action)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(Spacing::m);
    auto *label = Theme::apply(new QLabel(action.thai, row), TextRole::BodyMedium);
    label->setWordWrap(true);
    const QString keys = KeyActions::keyTexts(action, true).join(QStringLiteral(" หรือ "));
    auto *keyLabel = Theme::apply(new QLabel(keys, row), TextRole::TitleSmall);
    keyLabel->setObjectName(QStringLiteral("shortcutKeys"));
    keyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    keyLabel->setWordWrap(true);
    // One name says both, as a person reads the row: "หน้าถัดไป: ลูกศรขวา".
    keyLabel->setAccessibleName(action.thai + QStringLiteral(": ") + keys);
    keyLabel->setAccessibleDescription(action.id);
    // The stretch factors share the row 3 to 2, so the description gets about 60% of the width;
    // both labels wrap rather than widen the sheet.
    line->addWidget(label, 3);
    line->addWidget(keyLabel, 2);
    return row;
}

QWidget *actionList(const QList<const KeyAction *> &actions)
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("shortcutList"));
    area->setAccessibleName(QStringLiteral("shortcut list"));
    QVBoxLayout *column = scrollColumn(area);
    // Replaces the margins set by scrollColumn(), so it has to come after that call.
    column->setContentsMargins(0, 0, Spacing::s, 0);
    column->setSpacing(Spacing::s);
    bool first = true;
    ScreenKind shown = ScreenKind::anywhere;
    for (const KeyAction *action : actions) {
        // An action is compared only with the one before it: screens A, A, B give two headings,
        // but A, B, A would show A's heading twice. `first` forces the opening heading even when
        // the list starts with `anywhere`, the value `shown` begins with. front() requires that
        // each action names at least one screen.
        if (first || action->screens.front() != shown) {
            shown = action->screens.front();
            if (!first)
                column->addSpacing(Spacing::s);
            auto *group = Theme::apply(new QLabel(KeyActions::groupTitle(shown, true)), TextRole::LabelMedium);
            group->setObjectName(QStringLiteral("shortcutGroup"));
            column->addWidget(group);
            first = false;
        }
        column->addWidget(actionRow(*action));
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    column->addStretch(1);
    return area;
}

} // namespace

ShortcutsSheet::ShortcutsSheet(QWidget *context, const QList<const KeyAction *> &actions)
    : AlertDialog(context, kTitle, actionList(actions), true)
{
    setObjectName(QStringLiteral("shortcutsSheet"));
    setMaximumPanelWidth(640);
    addAction(QStringLiteral("ปิด"), {}, ActionStyle::Bold);
}

ShortcutsSheet *ShortcutsSheet::openLive(QWidget *context)
{
    auto *sheet = new ShortcutsSheet(context, KeyActions::liveIn(context));
    sheet->open();
    return sheet;
}

ShortcutsSheet *ShortcutsSheet::openAll(QWidget *context)
{
    auto *sheet = new ShortcutsSheet(context, KeyActions::grouped([](const KeyAction &) { return true; }));
    sheet->open();
    return sheet;
}

ShortcutsSheet *ShortcutsSheet::openIn(const QWidget *context)
{
    for (ModalOverlay *overlay : ModalOverlay::openOverlays(context)) {
        if (auto *sheet = qobject_cast<ShortcutsSheet *>(overlay))
            return sheet;
    }
    return nullptr;
}

} // namespace quintavel::ui
