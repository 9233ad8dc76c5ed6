// The UI kit as a learner meets it: screens stacking, dialogs and sheets over the window,
// messages that outlive screens, waiting and error views, pictures from addresses.
#include "Eventually.h"
#include "TestPictures.h"
#include "ui/AlertDialog.h"
#include "ui/BottomSheet.h"
#include "ui/FutureView.h"
#include "ui/MessageBar.h"
#include "ui/Navigator.h"
#include "ui/NetworkImage.h"
#include "ui/OverlayScreen.h"
#include "ui/PlainScreen.h"
#include "ui/ProgressRing.h"
#include "ui/Spinner.h"
#include "ui/TopBar.h"
#include "ui/IconButton.h"
#include "ui/HomeCollectionView.h"
#include "ui/PillButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace quintavel::ui;
using quintavel::testing::savedPicture;

namespace {

// A window holding a navigator whose home is a plain labelled page.
struct Window {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Navigator *nav = nullptr;
    QWidget *home = nullptr;

    Window()
    {
        window->resize(800, 600);
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator(window.get());
        layout->addWidget(nav);
        home = new QLabel(QStringLiteral("home"));
        nav->push(home);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

QPushButton *buttonWithText(QWidget *root, const QString &text)
{
    for (auto *b : root->findChildren<QPushButton *>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

TEST(Navigator, PushPopAndReplaceShowOnlyTheTopScreenAndNeverPopHome)
{
    Window w;
    QPointer<QWidget> a = new PlainScreen(QStringLiteral("A"));
    QPointer<QWidget> b = new PlainScreen(QStringLiteral("B"));
    w.nav->push(a);
    w.nav->push(b);
    EXPECT_EQ(w.nav->depth(), 3);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(w.home->isVisible());
    EXPECT_EQ(b->geometry(), w.nav->rect());

    EXPECT_TRUE(w.nav->pop());
    EXPECT_EQ(w.nav->top(), a.data());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EVENTUALLY(b.isNull()); // popped screens are deleted

    EXPECT_TRUE(w.nav->pop());
    EXPECT_FALSE(w.nav->pop());
    EXPECT_EQ(w.nav->top(), w.home);

    QPointer<QWidget> oldHome = w.home;
    auto *fresh = new QLabel(QStringLiteral("fresh"));
    w.nav->push(new PlainScreen(QStringLiteral("C")));
    w.nav->replaceAll(fresh);
    EXPECT_EQ(w.nav->depth(), 1);
    EXPECT_EQ(w.nav->top(), fresh);
    EXPECT_EVENTUALLY(oldHome.isNull());
}

TEST(Navigator, AnimatedTransitionsEndWithTheRightScreenInPlace)
{
    Window w;
    w.nav->setAnimated(true);
    auto *a = new PlainScreen(QStringLiteral("A"));
    w.nav->push(a);
    // A second push while the first still slides finishes the first at once.
    auto *b = new PlainScreen(QStringLiteral("B"));
    w.nav->push(b);
    EXPECT_EVENTUALLY_EQ(b->pos(), QPoint(0, 0));
    EXPECT_EVENTUALLY(!a->isVisible());
    w.nav->pop();
    EXPECT_EVENTUALLY(a->isVisible() && a->pos() == QPoint(0, 0));
}

TEST(TopBar, CloseButtonSaysCloseAndClosesItsOwnScreenWhereverItLives)
{
    Window w;
    auto *screen = new PlainScreen(QStringLiteral("ข้อสอบ"));
    w.nav->push(screen);
    IconButton *close = screen->topBar()->closeButton();
    EXPECT_EQ(close->accessibleName(), QStringLiteral("close"));
    EXPECT_FALSE(close->objectName().isEmpty());
    EXPECT_LT(close->x(), screen->topBar()->titleLabel()->x()); // at the left

    // A screen opened over the window's overlays closes its overlay and leaves the
    // navigator's screen beneath it in place.
    auto *covering = new PlainScreen(QStringLiteral("คำศัพท์"));
    (new OverlayScreen(screen, covering))->open();
    EXPECT_EVENTUALLY(covering->isVisible());
    QTest::mouseClick(covering->topBar()->closeButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(ModalOverlay::openOverlays(w.window.get()).isEmpty());
    EXPECT_EQ(w.nav->top(), screen);

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(w.nav->top(), w.home);
}

TEST(AlertDialog, LivesInsideTheWindowAndReturnsTheChosenActionAfterClosing)
{
    Window w;
    auto *dialog = new AlertDialog(w.home, QStringLiteral("ต้องการลบ Account"),
                                   AlertDialog::contentText(QStringLiteral("text")), false);
    bool dialogGoneWhenCallbackRan = false;
    QPointer<AlertDialog> guard(dialog);
    dialog->addAction(QStringLiteral("ลบบัญชี"), [&] { dialogGoneWhenCallbackRan = !guard->isOpen(); },
                      AlertDialog::ActionStyle::Bold);
    dialog->addAction(QStringLiteral("ยกเลิก"));
    int result = -99;
    QObject::connect(dialog, &AlertDialog::finished, [&](int r) { result = r; });
    dialog->open();

    EXPECT_FALSE(dialog->isWindow());
    EXPECT_EQ(dialog->parentWidget(), w.window.get());
    EXPECT_EQ(dialog->geometry(), w.window->rect());
    auto *remove = buttonWithText(dialog, QStringLiteral("ลบบัญชี"));
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->accessibleName(), QStringLiteral("ลบบัญชี"));
    // Left to right in the order given.
    EXPECT_LT(remove->x(), buttonWithText(dialog, QStringLiteral("ยกเลิก"))->x());

    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(dialogGoneWhenCallbackRan);
    EXPECT_EVENTUALLY(guard.isNull());
}

struct DismissCase {
    bool dismissible;
    bool byEscape;
    bool hasCancel;   // an action that only closes the dialog
    int expected;     // the result, or -99 while the dialog stays open
};

class AlertDialogDismiss : public ::testing::TestWithParam<DismissCase> {};

// A tap on the barrier or Escape closes a dismissible dialog. A dialog that is not
// dismissible stays for a tap; Escape presses its cancelling action when it has one, as
// the keyboard's way out, and otherwise leaves it open.
TEST_P(AlertDialogDismiss, BarrierTapAndEscape)
{
    const DismissCase c = GetParam();
    Window w;
    auto *dialog = new AlertDialog(w.home, QStringLiteral("Title"), nullptr, c.dismissible);
    bool confirmed = false;
    dialog->addAction(QStringLiteral("ตกลง"), [&] { confirmed = true; });
    if (c.hasCancel)
        dialog->addAction(QStringLiteral("ยกเลิก"));
    QPointer<AlertDialog> guard(dialog);
    int result = -99;
    QObject::connect(dialog, &AlertDialog::finished, [&](int r) { result = r; });
    dialog->open();

    if (c.byEscape) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
    } else {
        // A tap on the barrier, well outside the centred card.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    }
    EXPECT_EQ(result, c.expected);
    EXPECT_FALSE(confirmed);
    if (c.expected == -99) {
        ASSERT_TRUE(guard);
        EXPECT_TRUE(guard->isOpen());
    } else {
        EXPECT_EVENTUALLY(guard.isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AlertDialogDismiss,
                         ::testing::Values(DismissCase{true, false, true, ModalOverlay::kDismissed},
                                           DismissCase{true, true, true, ModalOverlay::kDismissed},
                                           DismissCase{false, false, true, -99},
                                           DismissCase{false, true, true, 1},
                                           DismissCase{false, true, false, -99}));

TEST(AlertDialog, TapOnTheCardDoesNotDismissAndTabStaysInside)
{
    // Assistive technology is told the same: a modal dialog, named by its title.
    Window w;
    // A page beneath with many controls, as a test page has: Tab must still come round.
    for (int i = 0; i < 1500; ++i)
        (new QPushButton(QStringLiteral("under"), w.home))->show();
    auto *dialog = new AlertDialog(w.home, QStringLiteral("Title"), AlertDialog::contentText("x"), true);
    dialog->addAction(QStringLiteral("one"));
    dialog->addAction(QStringLiteral("two"));
    QPointer<AlertDialog> guard(dialog);
    dialog->open();
    auto *panel = dialog->findChild<QWidget *>(QStringLiteral("alertDialogPanel"));
    QTest::mouseClick(dialog, Qt::LeftButton, {}, panel->geometry().center());
    EXPECT_TRUE(guard && guard->isOpen());
    QStringList focused;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
        focused << QApplication::focusWidget()->objectName();
    }
    // Round and round the two actions, never the overlay itself or the page beneath.
    const QStringList expected = focused.first() == QStringLiteral("dialogAction0")
                                     ? QStringList{"dialogAction0", "dialogAction1", "dialogAction0", "dialogAction1"}
                                     : QStringList{"dialogAction1", "dialogAction0", "dialogAction1", "dialogAction0"};
    EXPECT_EQ(focused.join(' '), expected.join(' '));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(dialog);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Dialog);
    EXPECT_TRUE(accessible->state().modal);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Title"));
}

// Enter presses the focused button of any kind, as space does; nothing else answers it.
TEST(KeyRouter, EnterPressesOnlyTheFocusedEnabledButton)
{
    Window w;
    auto *pill = new PillButton(QStringLiteral("pill"), Qt::blue, w.home);
    auto *card = new EntryCard(QStringLiteral("card"), QStringLiteral("home"), Qt::blue, w.home);
    auto *icon = new IconButton(QStringLiteral("close"), QStringLiteral("close"), QStringLiteral("closeButton"), w.home);
    auto *plain = new QPushButton(QStringLiteral("plain"), w.home);
    auto *other = new QPushButton(QStringLiteral("other"), w.home);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{pill, card, icon, plain, other})
        button->show();
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));

    struct Case {
        QAbstractButton *button;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool enabled;
        bool pressed;
    };
    const std::vector<Case> cases{
        {pill, Qt::Key_Return, {}, true, true},
        {card, Qt::Key_Enter, Qt::KeypadModifier, true, true},
        {icon, Qt::Key_Return, {}, true, true},
        {plain, Qt::Key_Space, {}, true, true},
        {plain, Qt::Key_Return, Qt::ShiftModifier, true, false},
        {pill, Qt::Key_Return, {}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button->accessibleName().toStdString() + " " + std::to_string(c.key));
        int pressed = 0, otherPressed = 0;
        auto a = QObject::connect(c.button, &QAbstractButton::clicked, [&] { ++pressed; });
        auto b = QObject::connect(other, &QAbstractButton::clicked, [&] { ++otherPressed; });
        c.button->setEnabled(true);
        c.button->setFocus();
        c.button->setEnabled(c.enabled);
        QWidget *target = c.enabled ? c.button : w.window.get();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers), release(QEvent::KeyRelease, c.key, c.modifiers);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        EXPECT_EVENTUALLY_EQ_WITHIN(pressed, c.pressed ? 1 : 0, 1000);
        QTest::qWait(c.pressed ? 0 : 300); // an animated press lands after 100 ms
        EXPECT_EQ(pressed, c.pressed ? 1 : 0);
        EXPECT_EQ(otherPressed, 0);
        QObject::disconnect(a);
        QObject::disconnect(b);
        c.button->setEnabled(true);
    }
}

// A dialog that steps aside for a screen and shows again takes the keyboard back, so
// Escape and Tab reach it rather than the screen beneath.
TEST(AlertDialog, ShownAgainTakesTheFocusBack)
{
    Window w;
    auto *underneath = new QPushButton(QStringLiteral("under"), w.home);
    underneath->show();
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    auto *dialog = new AlertDialog(w.home, QStringLiteral("Title"), nullptr, false);
    dialog->addAction(QStringLiteral("ยกเลิก"));
    QPointer<AlertDialog> guard(dialog);
    dialog->open();
    EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
    dialog->hide();
    underneath->setFocus();
    dialog->show();
    EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EVENTUALLY(guard.isNull());
}

TEST(AlertDialog, ExecResumesACoroutineWithTheActionIndex)
{
    Window w;
    auto *dialog = new AlertDialog(w.home, QStringLiteral("Q"), nullptr, true);
    dialog->addAction(QStringLiteral("a"));
    dialog->addAction(QStringLiteral("b"));
    int got = -99;
    auto run = [&]() -> QCoro::Task<void> { got = co_await dialog->exec(); };
    auto task = run();
    QTest::mouseClick(buttonWithText(dialog, QStringLiteral("b")), Qt::LeftButton);
    EXPECT_EVENTUALLY_EQ(got, 1);
}

TEST(BottomSheet, SlidesToTheBottomWithinItsLimits)
{
    Window w;
    auto *content = new QLabel(QStringLiteral("sheet"));
    auto *sheet = new BottomSheet(w.home, content);
    sheet->setMaximumSheetWidth(500);
    sheet->setHeightFraction(0.5);
    sheet->setMaximumSheetHeight(250);
    QPointer<BottomSheet> guard(sheet);
    sheet->open();
    auto *panel = sheet->findChild<QWidget *>(QStringLiteral("bottomSheetPanel"));
    EXPECT_EVENTUALLY_EQ(panel->geometry(), QRect(150, 350, 500, 250));
    EXPECT_FALSE(sheet->isWindow());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet, Qt::Key_Escape);
    EXPECT_EVENTUALLY(guard.isNull());
}

TEST(MessageBar, StaysWhileScreensChangeAndLeavesAfterFourSeconds)
{
    Window w;
    auto *screen = new PlainScreen(QStringLiteral("A"));
    w.nav->push(screen);
    MessageBar::show(screen, QStringLiteral("บันทึกสำเร็จ"));
    w.nav->pop(); // the screen that showed it closes
    QTest::qWait(50);
    auto *bar = MessageBar::current(w.window.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("บันทึกสำเร็จ"));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->parentWidget(), w.window.get());
    // A new message replaces the old one.
    MessageBar::show(w.home, QStringLiteral("second"));
    EXPECT_EVENTUALLY_EQ(w.window->findChildren<MessageBar *>().size(), 1);
    EXPECT_EVENTUALLY_WITHIN(MessageBar::current(w.window.get()) == nullptr, 6000);
}

QCoro::Task<QString> later(int ms, QString value, bool fail = false)
{
    QTimer timer;
    timer.start(ms);
    co_await timer;
    if (fail)
        throw std::runtime_error(value.toStdString());
    co_return value;
}

TEST(FutureView, ShowsSpinnerThenContent)
{
    FutureView view;
    view.show();
    view.watch(later(30, QStringLiteral("loaded")), [](QString v) { return new QLabel(v); });
    EXPECT_EQ(view.state(), FutureView::State::Waiting);
    EXPECT_NE(view.findChild<Spinner *>(), nullptr);
    EXPECT_EVENTUALLY_EQ(view.state(), FutureView::State::Content);
    EXPECT_EQ(qobject_cast<QLabel *>(view.current())->text(), QStringLiteral("loaded"));
}

TEST(FutureView, AFailedTaskShowsErrorAndAGoneViewIsNeverTouched)
{
    FutureView view;
    view.watch(later(10, QStringLiteral("boom"), true), [](QString v) { return new QLabel(v); });
    EXPECT_EVENTUALLY_EQ(view.state(), FutureView::State::Error);
    auto *text = view.findChild<QLabel *>(QStringLiteral("errorText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Error: boom"));

    bool built = false;
    {
        auto gone = std::make_unique<FutureView>();
        gone->watch(later(20, QStringLiteral("late")), [&](QString v) {
            built = true;
            return new QLabel(v);
        });
    }
    QTest::qWait(80);
    EXPECT_FALSE(built);

    // Only the latest task counts: an older, slower one does not overwrite it.
    view.watch(later(60, QStringLiteral("old")), [](QString v) { return new QLabel(v); });
    view.watch(later(5, QStringLiteral("new")), [](QString v) { return new QLabel(v); });
    QTest::qWait(120);
    EXPECT_EQ(qobject_cast<QLabel *>(view.current())->text(), QStringLiteral("new"));
}

TEST(ProgressRing, AnimatesToItsClampedValue)
{
    ProgressRing ring;
    ring.setCenterText(QStringLiteral("5/6"));
    ring.setValue(5.0 / 6.0, 100);
    EXPECT_LT(ring.shownValue(), 5.0 / 6.0);
    EXPECT_EVENTUALLY_EQ(ring.shownValue(), 5.0 / 6.0);
    ring.setValue(3.0);
    EXPECT_EQ(ring.shownValue(), 1.0);
}

TEST(NetworkImage, LoadsAPictureAndShowsTheCallersTextOnFailure)
{
    QTemporaryDir dir;
    const QString file = savedPicture(dir, QStringLiteral("p.png"), QSize(40, 20), Qt::red);
    ASSERT_FALSE(file.isEmpty());

    NetworkImage ok(QUrl::fromLocalFile(file), QStringLiteral("ไม่พบรูป"));
    EXPECT_EVENTUALLY_EQ(ok.state(), NetworkImage::State::Loaded);
    EXPECT_EQ(ok.pictureSize(), QSize(40, 20));
    EXPECT_EQ(ok.heightForWidth(200), 100);

    NetworkImage missing(QUrl::fromLocalFile(dir.filePath(QStringLiteral("none.png"))), QStringLiteral("ไม่พบรูป"));
    missing.show();
    EXPECT_EVENTUALLY_EQ(missing.state(), NetworkImage::State::Failed);
    auto *failure = missing.findChild<QLabel *>(QStringLiteral("imageFailure"));
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->text(), QStringLiteral("ไม่พบรูป"));

    const QString notPicture = dir.filePath(QStringLiteral("x.png"));
    QFile f(notPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    NetworkImage bad(QUrl::fromLocalFile(notPicture), QString());
    EXPECT_EVENTUALLY_EQ(bad.state(), NetworkImage::State::Failed);

    // Gone while loading: its listeners, being taken down with it, hear nothing.
    int heard = 0;
    {
        NetworkImage leaving(QUrl(QStringLiteral("http://127.0.0.1:9/picture.png")), QString());
        QObject::connect(&leaving, &NetworkImage::failed, [&] { ++heard; });
        QObject::connect(&leaving, &NetworkImage::loaded, [&] { ++heard; });
    }
    QTest::qWait(50);
    EXPECT_EQ(heard, 0);
}

// A large picture shown small holds only the shown size: from the download and from the
// cache alike; the picture itself is there again, whole, from its bytes.
TEST(NetworkImage, KeepsThePictureOnlyAtTheSizeItIsShown)
{
    QTemporaryDir dir;
    const QString file = savedPicture(dir, QStringLiteral("large.png"), QSize(400, 200), Qt::blue);
    ASSERT_FALSE(file.isEmpty());

    for (const char *route : {"downloaded", "cached"}) {
        SCOPED_TRACE(route);
        NetworkImage picture(QUrl::fromLocalFile(file), QString());
        picture.resize(100, 100);
        picture.show();
        EXPECT_EVENTUALLY_EQ(picture.state(), NetworkImage::State::Loaded);
        picture.grab();
        EXPECT_EQ(picture.shownPicture().size(), QSize(100, 50) * picture.devicePixelRatio());
        EXPECT_EQ(picture.pictureSize(), QSize(400, 200));
        EXPECT_EQ(picture.picture().size(), QSize(400, 200));
        EXPECT_EQ(picture.picture().pixelColor(0, 0), QColor(Qt::blue));

        // Shown larger than it is, it is not decoded above its own size.
        picture.resize(800, 400);
        picture.grab();
        EXPECT_EQ(picture.shownPicture().size(), QSize(400, 200));
    }
}

// A picture loaded where it cannot be seen (on a page built beside the one shown) is not
// decoded until it is first painted, then drawn whole.
TEST(NetworkImage, IsDecodedOnlyWhenFirstPaintedIfLoadedHidden)
{
    QTemporaryDir dir;
    const QString file = savedPicture(dir, QStringLiteral("page.png"), QSize(400, 200), Qt::blue);
    ASSERT_FALSE(file.isEmpty());

    for (const char *route : {"downloaded", "cached"}) {
        SCOPED_TRACE(route);
        QWidget page;
        page.resize(200, 100);
        auto *picture = new NetworkImage(QUrl::fromLocalFile(file), QString(), &page);
        picture->setGeometry(0, 0, 200, 100);
        EXPECT_EVENTUALLY_EQ(picture->state(), NetworkImage::State::Loaded);
        QTest::qWait(20); // a paint or decode that was to follow the load has had its turn
        EXPECT_TRUE(picture->shownPicture().isNull()) << "decoded on a page never shown";

        page.show();
        EXPECT_EQ(page.grab().toImage().pixelColor(100, 50), QColor(Qt::blue));
        EXPECT_EQ(picture->shownPicture().size(), QSize(200, 100) * picture->devicePixelRatio());

        // Let go, it is decoded again from its bytes by the next paint.
        picture->releaseShownPicture();
        EXPECT_TRUE(picture->shownPicture().isNull());
        EXPECT_EQ(page.grab().toImage().pixelColor(100, 50), QColor(Qt::blue));
    }
}

} // namespace
