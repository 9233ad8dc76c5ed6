// The key table: no key with two meanings on one screen, keys matched as typed, and the
// shortcuts sheet that lists what is live where the learner is.
#include "Eventually.h"
#include "ui/KeyActions.h"
#include "ui/ShortcutsSheet.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace quintavel::ui;

namespace {

QWidget *focusedOr(QWidget *fallback)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
}

QString describe(const QList<KeyConflict> &conflicts)
{
    QStringList lines;
    for (const KeyConflict &c : conflicts)
        lines << QStringLiteral("%1 and %2 share %3").arg(c.first, c.second, c.key.toString());
    return lines.join(QLatin1Char('\n'));
}

KeyAction action(const QString &id, Qt::Key key, QList<ScreenKind> screens, const QString &control = {})
{
    return KeyAction{id, id, id, {QKeySequence(key)}, std::move(screens), control};
}

TEST(KeyActions, TableIsWellFormedAndGivesNoKeyTwoMeaningsOnOneScreen)
{
    QSet<QString> ids;
    for (const KeyAction &a : KeyActions::all()) {
        EXPECT_FALSE(ids.contains(a.id)) << "twice: " << a.id.toStdString();
        ids << a.id;
        EXPECT_FALSE(a.thai.isEmpty() || a.english.isEmpty() || a.keys.isEmpty() || a.screens.isEmpty())
            << a.id.toStdString();
        EXPECT_FALSE(KeyActions::keyTexts(a, true).isEmpty()) << a.id.toStdString();
    }
    const auto conflicts = KeyActions::conflicts(KeyActions::all());
    EXPECT_TRUE(conflicts.isEmpty()) << describe(conflicts).toStdString();
}

// The check itself: which pairs it must report, and which a focused control or separate
// screens keep apart.
TEST(KeyActions, ConflictsAreFoundWhereBothCanBeLive)
{
    using K = ScreenKind;
    struct Case {
        const char *name;
        KeyAction a;
        KeyAction b;
        bool conflict;
    };
    const Case cases[] = {
        {"same screen, same key", action("a", Qt::Key_Right, {K::testPage}), action("b", Qt::Key_Right, {K::testPage}), true},
        {"anywhere meets every screen", action("a", Qt::Key_F1, {K::anywhere}), action("b", Qt::Key_F1, {K::video}), true},
        {"second screen of a list", action("a", Qt::Key_X, {K::chart, K::video}), action("b", Qt::Key_X, {K::video}), true},
        {"the picker lies in a sheet", action("a", Qt::Key_Escape, {K::dialog}), action("b", Qt::Key_Escape, {K::picker}), true},
        {"same focused control", action("a", Qt::Key_Up, {K::chart}, "chart"), action("b", Qt::Key_Up, {K::chart}, "chart"), true},
        {"different screens", action("a", Qt::Key_Right, {K::testPage}), action("b", Qt::Key_Right, {K::vocabQuiz}), false},
        {"a dialog holds the screen's keys", action("a", Qt::Key_Escape, {K::dialog}), action("b", Qt::Key_Escape, {K::signIn}), false},
        {"focused control first", action("a", Qt::Key_Return, {K::anywhere}, "button"), action("b", Qt::Key_Return, {K::vocabQuiz}), false},
        {"different keys", action("a", Qt::Key_1, {K::testPage}), action("b", Qt::Key_2, {K::testPage}), false},
    };
    for (const Case &c : cases) {
        const auto found = KeyActions::conflicts({c.a, c.b});
        EXPECT_EQ(!found.isEmpty(), c.conflict) << c.name;
    }
}

TEST(KeyActions, KeysMatchAsTyped)
{
    struct Case {
        const char *action;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool matches;
    };
    const Case cases[] = {
        {"shortcuts.open", Qt::Key_Question, Qt::ShiftModifier, true}, // "?" is typed with Shift
        {"shortcuts.open", Qt::Key_F1, Qt::NoModifier, true},
        {"shortcuts.open", Qt::Key_F1, Qt::ControlModifier, false},
        {"test.choiceB", Qt::Key_B, Qt::NoModifier, true},
        {"test.choiceB", Qt::Key_2, Qt::NoModifier, true},
        {"test.choiceB", Qt::Key_B, Qt::ShiftModifier, false},
        {"test.choiceB", Qt::Key_2, Qt::KeypadModifier, false}, // the test pages leave the keypad alone
        {"vocabQuiz.choice2", Qt::Key_2, Qt::KeypadModifier, true},
        {"review.undo", Qt::Key_Z, Qt::ControlModifier, true},
        {"review.undo", Qt::Key_Z, Qt::NoModifier, false},
        {"focus.press", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"no.such.action", Qt::Key_F1, Qt::NoModifier, false},
    };
    for (const Case &c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(KeyActions::matches(QString::fromLatin1(c.action), &event), c.matches)
            << c.action << " key " << c.key << " modifiers " << int(c.modifiers);
    }
}

// A window with a screen offering the test page's arrows, and a text field.
struct ShortcutWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *screen = new QWidget;
    QLineEdit *field = new QLineEdit;
    int pagesTurned = 0;

    ShortcutWindow()
    {
        window->resize(800, 600);
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(screen);
        layout->addWidget(field);
        screen->setFocusPolicy(Qt::StrongFocus);
        KeyActions::bind(screen, QStringLiteral("test.nextPage"), Qt::WindowShortcut, [this] { ++pagesTurned; });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        screen->setFocus();
    }

    QStringList rows() const
    {
        QStringList names;
        if (auto *sheet = ShortcutsSheet::openIn(window.get())) {
            for (auto *label : sheet->findChildren<QLabel *>(QStringLiteral("shortcutKeys")))
                names << label->accessibleName();
        }
        return names;
    }
};

TEST(ShortcutsSheet, F1ListsTheLiveActionsAndEscapeCloses)
{
    ShortcutWindow w;
    QTest::keyClick(w.screen, Qt::Key_F1);
    ASSERT_NE(ShortcutsSheet::openIn(w.window.get()), nullptr);
    const QStringList rows = w.rows();
    EXPECT_TRUE(rows.contains(QStringLiteral("หน้าถัดไป: ลูกศรขวา"))) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("เปิดรายการแป้นพิมพ์ลัด: F1 หรือ ?")));
    // Nothing of a screen that is not there.
    EXPECT_FALSE(rows.contains(QStringLiteral("หน้าก่อนหน้า: ลูกศรซ้าย")));
    EXPECT_FALSE(rows.join('\n').contains(QStringLiteral("ส่งคำตอบ")));
    // Grouped: the screen's group comes before the ones live anywhere.
    auto *sheet = ShortcutsSheet::openIn(w.window.get());
    QStringList groups;
    for (auto *label : sheet->findChildren<QLabel *>(QStringLiteral("shortcutGroup")))
        groups << label->text();
    EXPECT_EQ(groups, (QStringList{QStringLiteral("หน้าข้อสอบและควิซ"), QStringLiteral("ทุกหน้า")}));

    // F1 on the open sheet does not stack a second one.
    QTest::keyClick(focusedOr(sheet), Qt::Key_F1);
    EXPECT_EQ(ModalOverlay::openOverlays(w.window.get()).size(), 1);

    QPointer<ShortcutsSheet> guard(sheet);
    QTest::keyClick(focusedOr(sheet), Qt::Key_Escape);
    EXPECT_EVENTUALLY(ShortcutsSheet::openIn(w.window.get()) == nullptr);
    EXPECT_EVENTUALLY(!guard);
    QTest::keyClick(w.screen, Qt::Key_Right);
    EXPECT_EQ(w.pagesTurned, 1);
}

TEST(ShortcutsSheet, QuestionMarkOpensItOutsideTextFieldsOnly)
{
    ShortcutWindow w;
    w.field->setFocus();
    QTest::keyClick(w.field, Qt::Key_Question, Qt::ShiftModifier);
    EXPECT_EQ(ShortcutsSheet::openIn(w.window.get()), nullptr);
    EXPECT_EQ(w.field->text(), QStringLiteral("?"));
    // F1 is never text.
    QTest::keyClick(w.field, Qt::Key_F1);
    ASSERT_NE(ShortcutsSheet::openIn(w.window.get()), nullptr);
    ShortcutsSheet::openIn(w.window.get())->dismiss();

    w.screen->setFocus();
    QTest::keyClick(w.screen, Qt::Key_Question, Qt::ShiftModifier);
    EXPECT_NE(ShortcutsSheet::openIn(w.window.get()), nullptr);
}

TEST(ShortcutsSheet, TheWholeTableHasEveryActionNamedForAssistiveTools)
{
    ShortcutWindow w;
    auto *sheet = ShortcutsSheet::openAll(w.window.get());
    const QStringList rows = w.rows();
    EXPECT_EQ(rows.size(), KeyActions::all().size());
    for (const KeyAction &a : KeyActions::all()) {
        const QString row = a.thai + QStringLiteral(": ") + KeyActions::keyTexts(a, true).join(QStringLiteral(" หรือ "));
        EXPECT_TRUE(rows.contains(row)) << a.id.toStdString();
    }
    for (auto *widget : sheet->findChildren<QWidget *>()) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
        }
    }
}

} // namespace
