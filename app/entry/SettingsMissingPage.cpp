/*
 * Builds a single column of selectable text with a close button, shown in place of the app's root
 * when the settings cannot be loaded. The texts are fixed at construction from the loader's
 * message and the list of searched files. Both ways of closing, the button and the last window
 * going away, end the event loop with kExitCode, which is how the failure reaches the process that
 * started the program.
 */
#include "entry/SettingsMissingPage.h"

#include "ui/PillButton.h"
#include "ui/Theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::entry {

namespace {

// The label belongs to `parent`; the caller still has to place it in a layout.
QLabel *line(const QString &text, ui::TextRole role, QWidget *parent)
{
    auto *label = ui::Theme::apply(new QLabel(text, parent), role);
    label->setWordWrap(true);
    // The paths are to be copied into a terminal or a file manager.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

SettingsMissingPage::SettingsMissingPage(const QString &problem, const QStringList &searched, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("settingsMissingPage"));
    setAccessibleName(QStringLiteral("ไม่มีไฟล์ตั้งค่า"));
    setProperty("surface", "background");
    // Without this attribute a plain QWidget subclass does not paint the background its style
    // sheet gives it.
    setAttribute(Qt::WA_StyledBackground);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::Spacing::xl, ui::Spacing::xl, ui::Spacing::xl, ui::Spacing::xl);
    column->setSpacing(ui::Spacing::m);
    // Spare height is shared 1 to 2 with the stretch at the end, so the text sits above the
    // middle: of 300 spare pixels, 100 go above and 200 below.
    column->addStretch(1);
    auto *title = line(QStringLiteral("ไม่มีไฟล์ตั้งค่า โปรแกรมจึงเริ่มไม่ได้"), ui::TextRole::TitleMedium, this);
    title->setObjectName(QStringLiteral("settingsMissingTitle"));
    column->addWidget(title);
    column->addWidget(line(QStringLiteral("Quintavel needs its settings file (settings.json), which names the servers "
                                          "it works with. Ask whoever gave you the program for it."),
                           ui::TextRole::BodyMedium, this));
    QStringList places;
    // Native separators let a path be pasted as it is on the user's system.
    for (const QString &path : searched)
        places << QStringLiteral("• ") + QDir::toNativeSeparators(path);
    auto *where = line(QStringLiteral("ที่ค้นหาแล้ว / Looked for:\n") + places.join(QLatin1Char('\n')), ui::TextRole::BodyMedium, this);
    where->setObjectName(QStringLiteral("settingsMissingPlaces"));
    column->addWidget(where);
    auto *problemLine = line(problem, ui::TextRole::BodyMedium, this);
    problemLine->setObjectName(QStringLiteral("settingsMissingProblem"));
    column->addWidget(problemLine);
    auto *how = line(QStringLiteral("วางไฟล์ไว้ที่ตำแหน่งใดตำแหน่งหนึ่งข้างบน หรือเริ่มโปรแกรมด้วย / Put the file in one of "
                                    "these places, or start the program with:\n    quintavel --settings FILE"),
                     ui::TextRole::BodyMedium, this);
    how->setObjectName(QStringLiteral("settingsMissingHow"));
    column->addWidget(how);

    auto *close = new ui::PillButton(QStringLiteral("ปิดโปรแกรม"), ui::Colors::primary, this);
    close->setObjectName(QStringLiteral("settingsMissingClose"));
    close->setAccessibleName(QStringLiteral("ปิดโปรแกรม"));
    // Left alignment keeps the button at its own width; otherwise it would fill the column.
    column->addWidget(close, 0, Qt::AlignLeft);
    column->addStretch(2);
    connect(close, &QAbstractButton::clicked, this, [] { QCoreApplication::exit(kExitCode); });
    // Closed from the title bar: the same code, after the host's own quit().
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::lastWindowClosed, this, [] { QCoreApplication::exit(kExitCode); });
    // Lets the keyboard work the button straight away.
    close->setFocus();
}

} // namespace quintavel::entry
