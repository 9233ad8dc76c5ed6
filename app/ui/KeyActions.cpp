/*
 * Holds one static table of keyboard actions and answers questions about it. bind() builds a
 * QAction from a row and stamps the row's id on it; boundIn() later finds the stamped actions of a
 * window and filters them by visibility, open overlays and focus. liveIn() turns that result back
 * into table rows through grouped(), while matches(), conflicts() and markdownTable() work on rows
 * alone and need no widget. The id is the only link between a row and its QActions, so ids must be
 * unique: find() stops at the first match.
 */
#include "ui/KeyActions.h"

#include "ui/ModalOverlay.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace quintavel::ui {

namespace {

// The stamp bind() leaves on its actions; idOf() reads it back, and boundIn() passes over actions
// without it.
const char *const kActionIdProperty = "quintavelKeyAction";

using Keys = QList<QKeySequence>;
// The keypad's Enter and digits are the same keys: matching leaves the keypad out.
const Keys kEnter{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};

// Takes n from 0 to 9, since Qt's digit codes run on from Key_0: digit(3) is Key_3.
Keys digit(int n)
{
    return {QKeySequence(Qt::Key(Qt::Key_0 + n))};
}

// The platform's keys for a standard action first (F1 for help everywhere, Ctrl+Z for undo),
// then the program's own.
Keys standard(QKeySequence::StandardKey key, const Keys &own = {})
{
    // The platform's keys come from its theme, which a program without a GUI (the README's
    // table) does not have: the table then has the program's own keys only.
    Keys keys;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        keys = QKeySequence::keyBindings(key);
    for (const QKeySequence &k : own) {
        // The platform may already list one of the program's own keys, such as Ctrl+Z for undo; it
        // is then kept once, in the platform's place.
        if (!keys.contains(k))
            keys << k;
    }
    return keys;
}

// Row order is visible to the user, as grouped() and markdownTable() list rows in it. Each row
// needs at least one screen, because both read screens.front(), and no empty key sequence, because
// bind() and keyTexts() read its first combination.
QList<KeyAction> buildTable()
{
    using K = ScreenKind;
    QList<KeyAction> t;
    // The test and quiz pages.
    t << KeyAction{"test.previousPage", "หน้าก่อนหน้า", "Previous page", {QKeySequence(Qt::Key_Left)}, {K::testPage}, {}};
    t << KeyAction{"test.nextPage", "หน้าถัดไป", "Next page", {QKeySequence(Qt::Key_Right)}, {K::testPage}, {}};
    const QString letters = QStringLiteral("ABCD");
    // Letter and digit codes are both consecutive, so i = 2 gives test.choiceC with the keys C and
    // 3.
    for (int i = 0; i < 4; ++i) {
        const QString letter = letters.mid(i, 1);
        t << KeyAction{QStringLiteral("test.choice") + letter, QStringLiteral("ตอบ %1 ในข้อที่เลือกอยู่").arg(letter),
                       QStringLiteral("Answer %1 to the focused question").arg(letter),
                       {QKeySequence(Qt::Key(Qt::Key_A + i)), QKeySequence(Qt::Key(Qt::Key_1 + i))},
                       {K::testPage}, QStringLiteral("question")};
    }
    t << KeyAction{"test.playPause", "เล่นหรือหยุดเสียง (พาร์ทฟัง แบบฝึกทำ)", "Play or pause the audio (Listening, practice)",
                   {QKeySequence(Qt::Key_Space)}, {K::testPage}, {}};
    // The vocabulary quiz.
    for (int i = 1; i <= 3; ++i)
        t << KeyAction{QStringLiteral("vocabQuiz.choice%1").arg(i), QStringLiteral("เลือกข้อ %1").arg(i),
                       QStringLiteral("Pick choice %1").arg(i), digit(i), {K::vocabQuiz}, {}};
    t << KeyAction{"vocabQuiz.submit", "ส่งคำตอบ", "Submit the answer", kEnter, {K::vocabQuiz}, {}};
    t << KeyAction{"vocabQuiz.next", "ข้อถัดไป (เมื่อส่งแล้ว)", "Next question (once submitted)", {QKeySequence(Qt::Key_Right)},
                   {K::vocabQuiz}, {}};
    // The vocabulary review.
    t << KeyAction{"review.showAnswer", "ดูความหมาย", "Show the meaning", Keys{QKeySequence(Qt::Key_Space)} + kEnter,
                   {K::vocabReview}, {}};
    const char *grades[][2] = {{"ลืม", "Again"}, {"ยาก", "Hard"}, {"จำได้", "Good"}, {"ง่าย", "Easy"}};
    // Ids and keys count from 1 but the array from 0: i = 0 makes review.grade1 on key 1 with the
    // label "Again". The Thai names need fromUtf8(), while the English ones are plain ASCII and
    // fit QLatin1String.
    for (int i = 0; i < 4; ++i)
        t << KeyAction{QStringLiteral("review.grade%1").arg(i + 1), QStringLiteral("ให้ระดับ \"%1\"").arg(QString::fromUtf8(grades[i][0])),
                       QStringLiteral("Grade \"%1\"").arg(QLatin1String(grades[i][1])), digit(i + 1),
                       {K::vocabReview}, {}};
    t << KeyAction{"review.undo", "ย้อนกลับระดับล่าสุด", "Take the last grade back",
                   standard(QKeySequence::Undo, {QKeySequence(Qt::ControlModifier | Qt::Key_Z)}),
                   {K::vocabReview}, {}};
    // A vocabulary list.
    t << KeyAction{"wordList.open", "เปิดคำที่เลือกอยู่", "Open the selected word", kEnter + Keys{QKeySequence(Qt::Key_Space)},
                   {K::wordList}, QStringLiteral("word list")};
    // A lesson's video.
    t << KeyAction{"video.playPause", "เล่นหรือหยุดวิดีโอ", "Play or pause the video", {QKeySequence(Qt::Key_Space)}, {K::video}, {}};
    t << KeyAction{"video.back", "ถอยหลัง 5 วินาที", "Back 5 seconds", {QKeySequence(Qt::Key_Left)}, {K::video}, {}};
    t << KeyAction{"video.forward", "เดินหน้า 5 วินาที", "Forward 5 seconds", {QKeySequence(Qt::Key_Right)}, {K::video}, {}};
    t << KeyAction{"video.fullScreen", "เต็มจอ หรือออกจากเต็มจอ", "Full screen on or off",
                   Keys{QKeySequence(Qt::Key_F)} + standard(QKeySequence::FullScreen), {K::video}, {}};
    // The score trend chart.
    const QString chart = QStringLiteral("chart");
    t << KeyAction{"chart.previous", "ครั้งก่อนหน้า", "Earlier attempt", {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Up)},
                   {K::chart}, chart};
    t << KeyAction{"chart.next", "ครั้งถัดไป", "Later attempt", {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Down)},
                   {K::chart}, chart};
    t << KeyAction{"chart.first", "ครั้งแรก", "First attempt", {QKeySequence(Qt::Key_Home)}, {K::chart}, chart};
    t << KeyAction{"chart.last", "ครั้งล่าสุด", "Latest attempt", {QKeySequence(Qt::Key_End)}, {K::chart}, chart};
    // Sign-in.
    t << KeyAction{"signIn.back", "กลับไปหน้าก่อน", "Go back", standard(QKeySequence::Cancel, {QKeySequence(Qt::Key_Escape)}),
                   {K::signIn}, {}};
    // Dialogs and sheets.
    t << KeyAction{"dialog.close", "ปิดหน้าต่างหรือแผ่นที่เปิดอยู่", "Close the open dialog or sheet",
                   standard(QKeySequence::Cancel, {QKeySequence(Qt::Key_Escape)}), {K::dialog}, {}};
    // The wheel picker.
    const QString wheel = QStringLiteral("wheel");
    t << KeyAction{"picker.previous", "ตัวเลือกก่อนหน้า", "Previous item", {QKeySequence(Qt::Key_Up)}, {K::picker}, wheel};
    t << KeyAction{"picker.next", "ตัวเลือกถัดไป", "Next item", {QKeySequence(Qt::Key_Down)}, {K::picker}, wheel};
    t << KeyAction{"picker.first", "ตัวเลือกแรก", "First item", {QKeySequence(Qt::Key_Home)}, {K::picker}, wheel};
    t << KeyAction{"picker.last", "ตัวเลือกสุดท้าย", "Last item", {QKeySequence(Qt::Key_End)}, {K::picker}, wheel};
    t << KeyAction{"picker.choose", "เลือกตัวเลือกนี้", "Choose this item", kEnter, {K::picker}, wheel};
    // Everywhere.
    t << KeyAction{"shortcuts.open", "เปิดรายการแป้นพิมพ์ลัด", "Show the keyboard shortcuts",
                   standard(QKeySequence::HelpContents, {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_Question)}),
                   {K::anywhere}, {}};
    // Qt's own controls, which keep these keys while they have the focus (KeyRouter).
    t << KeyAction{"focus.press", "กดปุ่มที่เลือกอยู่", "Press the focused button", kEnter + Keys{QKeySequence(Qt::Key_Space)},
                   {K::anywhere}, QStringLiteral("button")};
    t << KeyAction{"focus.slider", "เลื่อนแถบที่เลือกอยู่ (เช่น ตำแหน่งเสียง)", "Move the focused slider (the audio position, say)",
                   {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Down),
                    QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End)},
                   {K::anywhere}, QStringLiteral("slider")};
    return t;
}

// Shift is how "?" is typed; a letter or a named key keeps it as a modifier of its own.
bool shiftIsPartOfKey(int key)
{
    // Key_Question falls in this range and is neither letter nor digit, so it gives true.
    // Key_Space lies just below the range and Key_F1 far above it, so both keep Shift as a
    // modifier.
    const bool symbol = key >= Qt::Key_Exclam && key <= Qt::Key_AsciiTilde;
    const bool letterOrDigit = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    return symbol && !letterOrDigit;
}

// Looks at the screens only; shared keys and focused controls are weighed by conflicts(). The
// answer is the same with a and b swapped, which lets conflicts() test each pair once.
bool liveTogether(const KeyAction &a, const KeyAction &b)
{
    // An open dialog holds the keys: the screen below it is not live meanwhile.
    const auto anywhere = [](const KeyAction &x) { return x.screens.contains(ScreenKind::anywhere); };
    if (anywhere(a) || anywhere(b))
        return true;
    for (ScreenKind kind : a.screens) {
        if (b.screens.contains(kind))
            return true;
    }
    // The wheel picker is a sheet, so a dialog's actions are live on it too.
    const auto onSheet = [](const KeyAction &x) { return x.screens.contains(ScreenKind::dialog); };
    const auto onPicker = [](const KeyAction &x) { return x.screens.contains(ScreenKind::picker); };
    return (onSheet(a) && onPicker(b)) || (onPicker(a) && onSheet(b));
}

// The sequence must not be empty. Return and Enter give the same text, which lets keyTexts() drop
// the second; keys without a case here use Qt's portable text, modifiers included, as in "Ctrl+Z".
QString keyText(const QKeySequence &key, bool thai)
{
    const int code = key[0].key();
    switch (code) {
    case Qt::Key_Left: return thai ? QStringLiteral("ลูกศรซ้าย") : QStringLiteral("Left arrow");
    case Qt::Key_Right: return thai ? QStringLiteral("ลูกศรขวา") : QStringLiteral("Right arrow");
    case Qt::Key_Up: return thai ? QStringLiteral("ลูกศรขึ้น") : QStringLiteral("Up arrow");
    case Qt::Key_Down: return thai ? QStringLiteral("ลูกศรลง") : QStringLiteral("Down arrow");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("Enter");
    default: return key.toString(QKeySequence::PortableText);
    }
}

} // namespace

const QList<KeyAction> &KeyActions::all()
{
    // Built on the first call and not changed afterwards, so pointers from find() and references
    // from get() stay good for the rest of the run. In a GUI program that first call must come
    // after the QGuiApplication exists: standard() asks for the platform's keys only then, and a
    // table built earlier would lack them for good.
    static const QList<KeyAction> table = buildTable();
    return table;
}

const KeyAction *KeyActions::find(const QString &id)
{
    for (const KeyAction &action : all()) {
        if (action.id == id)
            return &action;
    }
    return nullptr;
}

// For ids written into the program, as in bind(). Where an id may be unknown, as with the QActions
// that boundIn() meets, find() is the one to use, because qFatal() ends the program.
const KeyAction &KeyActions::get(const QString &id)
{
    const KeyAction *action = find(id);
    // A screen naming an action that is not in the table is a fault of the program itself.
    if (!action)
        qFatal("no keyboard action %s", qPrintable(id));
    return *action;
}

// Only the pressed key is normalised, not the table's, so rows must give symbols without Shift.
// Shift with "?" arrives as Key_Question plus Shift, loses the Shift and equals the row's bare
// Key_Question. Shift with A keeps its Shift and does not match test.choiceA.
bool KeyActions::matches(const KeyAction &action, QKeyCombination key)
{
    Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~Qt::KeypadModifier;
    if (shiftIsPartOfKey(key.key()))
        modifiers &= ~Qt::ShiftModifier;
    const QKeyCombination pressed(modifiers, key.key());
    for (const QKeySequence &k : action.keys) {
        // A sequence of several combinations cannot be answered by one press, so it is passed
        // over.
        if (k.count() == 1 && k[0] == pressed)
            return true;
    }
    return false;
}

bool KeyActions::matches(const QString &id, const QKeyEvent *event)
{
    const KeyAction *action = find(id);
    // An unknown id or a null event gives false here, where get() would end the program.
    return action && event && matches(*action, QKeyCombination(event->modifiers(), Qt::Key(event->key())));
}

// The owner must not be null. It is the action's parent, so it deletes the action, and boundIn()
// depends on that parent to know which widget the action belongs to. The handler is copied into
// the connection, and whatever it captures must live as long as the owner. An id missing from the
// table ends the program in get().
QAction *KeyActions::bind(QWidget *owner, const QString &id, const std::function<void()> &handler)
{
    const KeyAction &entry = get(id);
    auto *action = new QAction(entry.english, owner);
    action->setObjectName(id);
    action->setProperty(kActionIdProperty, id);
    action->setShortcuts(entry.keys);
    // The row decides the reach: review.undo names no control and works across the window, while
    // chart.next names "chart" and needs the focus in the owner or a child of it.
    action->setShortcutContext(entry.focusedControl.isEmpty() ? Qt::WindowShortcut : Qt::WidgetWithChildrenShortcut);
    // Held arrows go on moving; a held letter answers once.
    const bool moves = std::any_of(entry.keys.begin(), entry.keys.end(), [](const QKeySequence &k) {
        const int key = k[0].key();
        return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    });
    // One arrow among the keys makes the whole action repeat: chart.next (Right, Down) does,
    // chart.first (Home) does not.
    action->setAutoRepeat(moves);
    // Being the action's parent is not enough: Qt activates a shortcut only through a widget the
    // action has been added to.
    owner->addAction(action);
    QObject::connect(action, &QAction::triggered, owner, [handler] { handler(); });
    return action;
}

QString KeyActions::idOf(const QAction *action)
{
    // A null or foreign action gives an empty id, which no row has, so find() then returns null.
    return action ? action->property(kActionIdProperty).toString() : QString();
}

// Gathers the QActions below the window, then drops those not made by bind(), disabled or on a
// hidden owner, those under an open overlay and, if asked, those whose control lacks the focus. A
// null context gives an empty list.
QList<QAction *> KeyActions::boundIn(const QWidget *context, const QWidget *focus, bool withFocus)
{
    QList<QAction *> bound;
    const QWidget *window = context ? context->window() : nullptr;
    if (!window)
        return bound;
    // A dialog that stepped aside for a screen pushed over it (hidden, still open) holds nothing.
    const QWidget *top = nullptr;
    // The last visible overlay in the list wins; with none visible, top stays null and holds
    // nothing off.
    for (const ModalOverlay *overlay : ModalOverlay::openOverlays(window)) {
        if (overlay->isVisible())
            top = overlay;
    }
    // isAncestorOf() is false for the widget itself, hence the equality test. A null w counts as
    // outside, so without a focus widget no focused control's action passes the check below.
    const auto inside = [](const QWidget *outer, const QWidget *w) { return w && (w == outer || outer->isAncestorOf(w)); };
    // The search is recursive and follows the object tree, not the table; liveIn() brings back the
    // table's order through grouped().
    const auto actions = window->findChildren<QAction *>();
    for (QAction *action : actions) {
        const KeyAction *entry = find(idOf(action));
        auto *owner = qobject_cast<QWidget *>(action->parent());
        if (!entry || !owner || !action->isEnabled() || !owner->isVisible())
            continue;
        // With an overlay open, review.undo is dropped because its owner lies outside,
        // dialog.close bound inside the overlay stays, and shortcuts.open stays wherever it is
        // bound.
        if (top && !entry->screens.contains(ScreenKind::anywhere) && !inside(top, owner))
            continue;
        if (withFocus && !entry->focusedControl.isEmpty() && !inside(owner, focus))
            continue;
        bound << action;
    }
    return bound;
}

// Walks the table rather than the bindings, so an id bound by two widgets is listed once. Rows
// live anywhere are listed even if nothing bound them, such as focus.press and focus.slider, whose
// keys Qt's own controls answer.
QList<const KeyAction *> KeyActions::liveIn(const QWidget *context)
{
    QStringList live;
    for (const QAction *action : boundIn(context, nullptr, false))
        live << idOf(action);
    return grouped([&live](const KeyAction &action) {
        return action.screens.contains(ScreenKind::anywhere) || live.contains(action.id);
    });
}

QList<const KeyAction *> KeyActions::grouped(const std::function<bool(const KeyAction &)> &keep)
{
    QList<const KeyAction *> actions;
    // Counts on `anywhere` being the last enumerator: a kind placed after it would not be listed.
    // Only a row's first screen is compared, so a row with several screens still appears once. The
    // pointers go into the static table and stay good.
    for (int kind = 0; kind <= int(ScreenKind::anywhere); ++kind) {
        for (const KeyAction &action : all()) {
            if (int(action.screens.front()) == kind && keep(action))
                actions << &action;
        }
    }
    return actions;
}

// Takes the list as an argument, so rows outside the built-in table can be checked too. Starting j
// at i + 1 visits each pair once and never pairs an action with itself, and `first` is the one
// earlier in the list.
QList<KeyConflict> KeyActions::conflicts(const QList<KeyAction> &actions)
{
    QList<KeyConflict> found;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        for (qsizetype j = i + 1; j < actions.size(); ++j) {
            const KeyAction &a = actions[i];
            const KeyAction &b = actions[j];
            if (!liveTogether(a, b))
                continue;
            // A focused control takes its keys first, so it shadows the other action only
            // when both belong to controls of different kinds or one belongs to the screen.
            const bool bothScreen = a.focusedControl.isEmpty() && b.focusedControl.isEmpty();
            // chart.next and focus.slider share Right and can be live together, but "chart" and
            // "slider" cannot both have the focus, so the pair is skipped. test.nextPage against
            // focus.slider is skipped as well: the slider takes the key first, and the page gets
            // it otherwise.
            if (!bothScreen && a.focusedControl != b.focusedControl)
                continue;
            for (const QKeySequence &key : a.keys) {
                if (b.keys.contains(key)) {
                    found << KeyConflict{a.id, b.id, key};
                    // One entry per pair is enough, so only the first shared key in the order of
                    // a's keys is reported.
                    break;
                }
            }
        }
    }
    return found;
}

QStringList KeyActions::keyTexts(const KeyAction &action, bool thai)
{
    QStringList texts;
    for (const QKeySequence &key : action.keys) {
        if (key[0].keyboardModifiers() & Qt::KeypadModifier)
            continue;
        const QString text = keyText(key, thai);
        // Return and Enter both read "Enter", so vocabQuiz.submit has two keys but gives one text.
        if (!texts.contains(text))
            texts << text;
    }
    return texts;
}

QString KeyActions::groupTitle(ScreenKind kind, bool thai)
{
    // Without a default case, compilers can warn when a new kind has no title. The empty string
    // after the switch serves only a value outside the enumerators.
    switch (kind) {
    case ScreenKind::testPage: return thai ? QStringLiteral("หน้าข้อสอบและควิซ") : QStringLiteral("Test and quiz pages");
    case ScreenKind::vocabQuiz: return thai ? QStringLiteral("ควิซคำศัพท์") : QStringLiteral("Vocabulary quiz");
    case ScreenKind::vocabReview: return thai ? QStringLiteral("ทบทวนคำศัพท์") : QStringLiteral("Vocabulary review");
    case ScreenKind::wordList: return thai ? QStringLiteral("รายการคำศัพท์") : QStringLiteral("Vocabulary list");
    case ScreenKind::video: return thai ? QStringLiteral("วิดีโอบทเรียน") : QStringLiteral("Lesson video");
    case ScreenKind::chart: return thai ? QStringLiteral("กราฟคะแนน") : QStringLiteral("Score trend chart");
    case ScreenKind::signIn: return thai ? QStringLiteral("หน้าเข้าสู่ระบบ") : QStringLiteral("Sign-in screen");
    case ScreenKind::dialog: return thai ? QStringLiteral("หน้าต่างและแผ่นที่เปิดอยู่") : QStringLiteral("Dialogs and sheets");
    case ScreenKind::picker: return thai ? QStringLiteral("ตัวเลือกแบบหมุน") : QStringLiteral("Wheel picker");
    case ScreenKind::anywhere: return thai ? QStringLiteral("ทุกหน้า") : QStringLiteral("Anywhere");
    }
    return {};
}

QString KeyActions::markdownTable()
{
    QString table = QStringLiteral("| where | action | การกระทำ | keys |\n|---|---|---|---|\n");
    // Rows come in plain table order, not regrouped by grouped(), so rows of one screen stay
    // together only if buildTable() keeps them together.
    for (const KeyAction &action : all()) {
        QString where = groupTitle(action.screens.front(), false);
        if (!action.focusedControl.isEmpty())
            where += QStringLiteral(" (the focused %1)").arg(action.focusedControl);
        const QString keys = keyTexts(action, false).join(QStringLiteral(", "));
        // arg() with four strings fills all the places in one pass, so a "%1" inside a label would
        // not be replaced. For chart.previous the first cell is "Score trend chart (the focused
        // chart)" and the last "Left arrow, Up arrow".
        table += QStringLiteral("| %1 | %2 | %3 | %4 |\n").arg(where, action.english, action.thai, keys);
    }
    return table;
}

} // namespace quintavel::ui
