// The key table: no key with two meanings where both can be live, keys matched as typed,
// which live action a key reaches (KeyRouter), with the Thai layout too, and the shortcuts
// sheet that lists what is live where the learner is.
#include "Eventually.h"
#include "ui/AlertDialog.h"
#include "ui/KeyActions.h"
#include "ui/ShortcutsSheet.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QSlider>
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
        {"test.choiceB", Qt::Key_2, Qt::KeypadModifier, true}, // the keypad's digits are the digits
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

// A window with a screen offering the test page's arrows, a question taking the choice
// letters while it has the focus, a slider and a text field.
struct ShortcutWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *screen = new QWidget;
    QWidget *question = new QWidget;
    QSlider *slider = new QSlider(Qt::Horizontal);
    QLineEdit *field = new QLineEdit;
    int pagesTurned = 0;
    QString answered;

    ShortcutWindow()
    {
        window->resize(800, 600);
        auto *layout = new QVBoxLayout(window.get());
        for (QWidget *w : {screen, question, static_cast<QWidget *>(slider), static_cast<QWidget *>(field)}) {
            layout->addWidget(w);
            w->setFocusPolicy(Qt::StrongFocus);
        }
        slider->setRange(0, 10);
        KeyActions::bind(screen, QStringLiteral("test.nextPage"), [this] { ++pagesTurned; });
        for (const QString &letter : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")})
            KeyActions::bind(question, QStringLiteral("test.choice") + letter, [this, letter] { answered += letter; });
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

// A press as the X server gives it with the Thai layout on: the layout's key and text, and
// the physical key's code (Linux's, plus 8).
void pressOnThaiLayout(QWidget *receiver, int key, const QString &text, quint32 keyCode,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, keyCode, 0, 0, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, keyCode, 0, 0, text);
    QApplication::sendEvent(receiver, &press);
    QApplication::sendEvent(receiver, &release);
}

// The Thai layout's letters come as Thai letters and its digit row as "ๅ/-ภ": the physical
// key reaches the action all the same, a text field keeps what is typed into it, and a key
// that is Latin on the layout itself is not moved elsewhere.
TEST(KeyRouter, ThaiLayoutKeysReachTheirActionsByPhysicalKey)
{
    ShortcutWindow w;
    w.question->setFocus();
    struct Case {
        int key;
        const char *text;
        quint32 keyCode;
        const char *answered;
    };
    const Case cases[] = {
        {0x0e1f, "ฟ", 38, "A"},  // the A key
        {0x0e34, "ิ", 56, "B"},  // the B key
        {0x0e41, "แ", 54, "C"},  // the C key
        {0x0e01, "ก", 40, "D"},  // the D key
        {0x0e45, "ๅ", 10, "A"},  // the 1 key
        {Qt::Key_Slash, "/", 11, "B"},  // the 2 key
        {Qt::Key_Minus, "-", 12, "C"},  // the 3 key
        {0x0e20, "ภ", 13, "D"},  // the 4 key
        {Qt::Key_Slash, "/", 61, ""}, // "/" where the US layout has it too: no choice
        {0x0e2b, "ห", 39, ""},   // the S key: no action
    };
    for (const Case &c : cases) {
        w.answered.clear();
        pressOnThaiLayout(w.question, c.key, QString::fromUtf8(c.text), c.keyCode);
        EXPECT_EQ(w.answered, QString::fromLatin1(c.answered)) << c.text;
    }

    // A text field takes the Thai letter and Shift+"/" ("ฦ") as text, not as "A" and "?".
    w.answered.clear();
    w.field->setFocus();
    pressOnThaiLayout(w.field, 0x0e1f, QStringLiteral("ฟ"), 38);
    pressOnThaiLayout(w.field, 0x0e26, QStringLiteral("ฦ"), 61, Qt::ShiftModifier);
    EXPECT_EQ(w.field->text(), QStringLiteral("ฟฦ"));
    EXPECT_EQ(w.answered, QString());
    EXPECT_EQ(ShortcutsSheet::openIn(w.window.get()), nullptr);
    // Elsewhere Shift and the "/" key are "?", which opens the shortcuts.
    w.screen->setFocus();
    pressOnThaiLayout(w.screen, 0x0e26, QStringLiteral("ฦ"), 61, Qt::ShiftModifier);
    EXPECT_NE(ShortcutsSheet::openIn(w.window.get()), nullptr);
}

// Which of the live actions a key reaches: the focused control's before the screen's, the
// keypad's digits as digits, and a focused slider keeps its arrows.
TEST(KeyRouter, FocusedControlFirstThenTheScreen)
{
    ShortcutWindow w;
    int chartSteps = 0;
    auto *chart = new QWidget(w.window.get());
    chart->setFocusPolicy(Qt::StrongFocus);
    chart->setGeometry(0, 0, 50, 50);
    chart->show();
    KeyActions::bind(chart, QStringLiteral("chart.next"), [&chartSteps] { ++chartSteps; });

    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_EQ(chartSteps, 1);
    EXPECT_EQ(w.pagesTurned, 0);

    w.slider->setFocus();
    QTest::keyClick(w.slider, Qt::Key_Right);
    QTest::keyClick(w.slider, Qt::Key_Right);
    EXPECT_EQ(w.slider->value(), 2);
    EXPECT_EQ(w.pagesTurned, 0);

    w.question->setFocus();
    QTest::keyClick(w.question, Qt::Key_Right);
    EXPECT_EQ(w.pagesTurned, 1);
    EXPECT_EQ(chartSteps, 1);
    QTest::keyClick(w.question, Qt::Key_3, Qt::KeypadModifier);
    QTest::keyClick(w.question, Qt::Key_A);
    EXPECT_EQ(w.answered, QStringLiteral("CA"));

    // The choice letters are the focused question's only.
    w.screen->setFocus();
    QTest::keyClick(w.screen, Qt::Key_A);
    EXPECT_EQ(w.answered, QStringLiteral("CA"));
}

// An open dialog holds the keys of the page under it: the arrows do not turn the page, and
// F1 lists the dialog's actions and those live anywhere, none of the page's.
TEST(KeyRouter, DialogOverAPageHoldsItsKeysAndListsOnlyItsOwn)
{
    ShortcutWindow w;
    auto *dialog = new AlertDialog(w.screen, QStringLiteral("dialog"), new QLabel(QStringLiteral("text")), true);
    dialog->addAction(QStringLiteral("ok"));
    dialog->open();
    QTest::keyClick(focusedOr(dialog), Qt::Key_Right);
    EXPECT_EQ(w.pagesTurned, 0);

    QTest::keyClick(focusedOr(dialog), Qt::Key_F1);
    ASSERT_NE(ShortcutsSheet::openIn(w.window.get()), nullptr);
    const QString rows = w.rows().join('\n');
    EXPECT_TRUE(rows.contains(QStringLiteral("ปิดหน้าต่างหรือแผ่นที่เปิดอยู่: Esc"))) << rows.toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("เปิดรายการแป้นพิมพ์ลัด: F1 หรือ ?")));
    EXPECT_FALSE(rows.contains(QStringLiteral("หน้าถัดไป"))) << rows.toStdString();
    EXPECT_FALSE(rows.contains(QStringLiteral("ตอบ A"))) << rows.toStdString();

    // Escape closes the sheet only, then the dialog; then the page has its keys back.
    QPointer<AlertDialog> guard(dialog);
    QTest::keyClick(focusedOr(dialog), Qt::Key_Escape);
    EXPECT_EVENTUALLY(ShortcutsSheet::openIn(w.window.get()) == nullptr);
    EXPECT_TRUE(guard && guard->isOpen());
    QTest::keyClick(focusedOr(dialog), Qt::Key_Escape);
    EXPECT_EVENTUALLY(!guard);
    w.screen->setFocus();
    QTest::keyClick(w.screen, Qt::Key_Right);
    EXPECT_EQ(w.pagesTurned, 1);
}

} // namespace
