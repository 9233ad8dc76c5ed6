// The pager and the wheel picker of the UI kit.
#include "Eventually.h"
#include "TestPictures.h"
#include "ui/BottomSheet.h"
#include "ui/ModalOverlay.h"
#include "ui/NetworkImage.h"
#include "ui/PageView.h"
#include "ui/WheelPicker.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace quintavel;
using quintavel::testing::savedPicture;

namespace {

// A window with a three-page view whose builder counts its calls in built and the button clicks in
// clicks. Both lambdas hold a pointer to this object, so it has to stay where it was constructed;
// the tests keep it as a local variable. The window is the view's parent and deletes it.
struct Pager {
    Pager()
    {
        window.resize(800, 500);
        view = new ui::PageView(&window);
        view->setGeometry(0, 0, 800, 500);
        view->setPages(3, [this](int index) -> QWidget * {
            ++built;
            auto *button = new QPushButton(QStringLiteral("page %1").arg(index));
            QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
            return button;
        });
        window.show();
    }
    QWidget window;
    ui::PageView *view;
    int built = 0;
    int clicks = 0;
};

TEST(PageView, BuildsPagesWhenNeededAndAnimatesBetweenThem)
{
    Pager pager;
    EXPECT_EQ(pager.built, 2); // the page shown and its neighbour
    EXPECT_EQ(pager.view->builtPage(2), nullptr);

    // The index moves at once while the slide is still running, so isAnimating() is what tells
    // when the view has settled. Only after that is page 2, the new neighbour, expected to be
    // built.
    pager.view->nextPage();
    EXPECT_EQ(pager.view->currentIndex(), 1);
    EXPECT_TRUE(pager.view->isAnimating());
    EXPECT_EVENTUALLY(!pager.view->isAnimating());
    EXPECT_NE(pager.view->builtPage(2), nullptr);
    // A settled page fills the view from its top left corner; another offset would mean the slide
    // stopped short.
    EXPECT_EQ(pager.view->page(1)->mapTo(&pager.window, QPoint()), QPoint(0, 0));

    pager.view->setCurrentIndex(7, false); // clamped to the last page
    EXPECT_EQ(pager.view->currentIndex(), 2);
    pager.view->nextPage();
    EXPECT_EQ(pager.view->currentIndex(), 2);
}

// A screen reader reads, and Tab reaches, only the page shown; a neighbour is visible
// only while it slides in.
TEST(PageView, OnlyThePageShownIsVisible)
{
    Pager pager;
    // builtPage() gives null for a page that has not been built, so asking about all the pages
    // here does not fail on the far ones.
    auto visiblePages = [&pager] {
        QList<int> pages;
        for (int i = 0; i < pager.view->count(); ++i) {
            if (auto *page = pager.view->builtPage(i); page && page->isVisible())
                pages << i;
        }
        return pages;
    };
    // The neighbour has to exist already, or the check for its being hidden would pass for the
    // wrong reason.
    ASSERT_NE(pager.view->builtPage(1), nullptr);
    EXPECT_EQ(visiblePages(), QList<int>{0});
    // Qt reports a focus widget only for the active window, so without this the focus checks below
    // would find nothing.
    QApplication::setActiveWindow(&pager.window);
    pager.view->builtPage(0)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), pager.view->builtPage(0));
    QTest::keyClick(pager.view->builtPage(0), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pager.view->builtPage(0)); // the next page's button is out of reach

    pager.view->nextPage();
    // No wait comes before this check: it has to catch the moment when both pages are on screen.
    EXPECT_EQ(visiblePages(), (QList<int>{0, 1}));
    EXPECT_EVENTUALLY(!pager.view->isAnimating());
    EXPECT_EQ(visiblePages(), QList<int>{1});

    pager.view->setCurrentIndex(0, false);
    EXPECT_EQ(visiblePages(), QList<int>{0});

    // A drag shows both neighbours while the finger moves; the release settles on one.
    QWidget *first = pager.view->page(0);
    // Drags 300 of the view's 800 pixels to the left in steps of 20. The 5 pixel change in height
    // keeps the movement clearly horizontal without being perfectly straight.
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(600, 200));
    for (int x = 580; x >= 300; x -= 20)
        QTest::mouseMove(first, QPoint(x, 205));
    EXPECT_TRUE(pager.view->builtPage(1)->isVisible());
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(300, 205));
    EXPECT_EVENTUALLY(!pager.view->isAnimating());
    EXPECT_EQ(visiblePages(), QList<int>{1});
}

// Pages kept built beside the one shown hold their pictures' bytes, not the pictures
// decoded (a passage is megabytes so): a page decodes them as it slides in, and lets them
// go once it has slid out.
TEST(PageView, OnlyThePageShownHoldsDecodedPictures)
{
    QTemporaryDir dir;
    const QString file = savedPicture(dir, QStringLiteral("passage.png"), QSize(600, 300), Qt::darkGreen);
    ASSERT_FALSE(file.isEmpty());

    QWidget window;
    window.resize(800, 500);
    auto *view = new ui::PageView(&window);
    view->setGeometry(0, 0, 800, 500);
    // These pointers turn null when the view deletes a page, so decoded() can ask about such a
    // page and simply answers false.
    QList<QPointer<ui::NetworkImage>> pictures(3);
    view->setPages(3, [&](int index) -> QWidget * {
        auto *page = new QWidget;
        auto *picture = new ui::NetworkImage(QUrl::fromLocalFile(file), QString(), page);
        picture->setGeometry(0, 0, 600, 300);
        pictures[index] = picture;
        return page;
    });
    window.show();
    auto decoded = [&pictures](int index) {
        return pictures[index] && !pictures[index]->shownPicture().isNull();
    };
    // Only the page shown and its neighbour are built so far; the third entry is still null.
    ASSERT_TRUE(pictures[0] && pictures[1]);
    // Both pictures must have loaded first. Otherwise the neighbour could lack a decoded picture
    // merely because its data had not arrived.
    EXPECT_EVENTUALLY(pictures[0]->state() == ui::NetworkImage::State::Loaded
                      && pictures[1]->state() == ui::NetworkImage::State::Loaded);
    EXPECT_EVENTUALLY(decoded(0));
    // Something that must not happen can't be polled for, so the neighbour gets a moment in which
    // a wrong decode would show up.
    QTest::qWait(50);
    EXPECT_FALSE(decoded(1)) << "the neighbour decoded its picture";

    view->nextPage();
    EXPECT_EVENTUALLY(!view->isAnimating());
    EXPECT_EVENTUALLY(decoded(1));
    // The middle of the 600 by 300 picture, read from what the page really paints: a decoded
    // picture that is never drawn would fail here.
    EXPECT_EQ(view->builtPage(1)->grab().toImage().pixelColor(300, 150), QColor(Qt::darkGreen));
    EXPECT_FALSE(decoded(0)) << "the page slid out kept its picture decoded";
    EXPECT_FALSE(decoded(2));
}

TEST(PageView, AHorizontalDragPagesWithoutClickingWhatItStartedOn)
{
    Pager pager;
    QWidget *button = pager.view->page(0);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(600, 200));
    for (int x = 580; x >= 300; x -= 20)
        QTest::mouseMove(button, QPoint(x, 205));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(300, 205));
    EXPECT_EQ(pager.view->currentIndex(), 1);
    // Press and release both go to the same button, which by itself would make a click; the drag
    // has to take that away.
    EXPECT_EQ(pager.clicks, 0);

    // A short wobble is still a click.
    QWidget *second = pager.view->page(1);
    EXPECT_EVENTUALLY(!pager.view->isAnimating());
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(400, 200));
    EXPECT_EQ(pager.clicks, 1);
    EXPECT_EQ(pager.view->currentIndex(), 1);
}

TEST(PageView, AHorizontalSwipePagesAndAVerticalOneDoesNot)
{
    Pager pager;
    // Sends the event to the page shown rather than to the view, the way a swipe over a page's
    // content arrives. The angle is in eighths of a degree, 120 for one notch of a common wheel.
    auto wheel = [&](QPoint angle) {
        QWheelEvent event(QPointF(400, 200), pager.view->mapToGlobal(QPointF(400, 200)), QPoint(), angle,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pager.view->page(pager.view->currentIndex()), &event);
    };
    wheel(QPoint(0, -240));
    EXPECT_EQ(pager.view->currentIndex(), 0);
    // A negative horizontal angle moves forward and a positive one back. The vertical one before
    // it was twice as large and still had no effect.
    wheel(QPoint(-120, 0));
    EXPECT_EQ(pager.view->currentIndex(), 1);
    EXPECT_EVENTUALLY(!pager.view->isAnimating());
    wheel(QPoint(120, 0));
    EXPECT_EQ(pager.view->currentIndex(), 0);
}

// Pages two or more away from the one shown are let go once a move settles; built again,
// a page is back at the scroll position it was left at.
TEST(PageView, LetsGoOfFarPagesAndBuildsThemAgainWhereTheyWere)
{
    QWidget window;
    window.resize(800, 500);
    auto *view = new ui::PageView(&window);
    view->setGeometry(0, 0, 800, 500);
    int built = 0;
    view->setPages(4, [&built](int) -> QWidget * {
        ++built;
        auto *area = new QScrollArea;
        auto *content = new QWidget;
        // Content 3000 high in a view 500 high leaves plenty of room to scroll to 400.
        content->setMinimumHeight(3000);
        area->setWidget(content);
        area->setWidgetResizable(true);
        return area;
    });
    window.show();
    // Valid only for a page that is built, as the cast does not check for null; the builder above
    // makes every page a scroll area.
    auto bar = [view](int index) {
        return static_cast<QScrollArea *>(view->builtPage(index))->verticalScrollBar();
    };
    ASSERT_NE(view->builtPage(0), nullptr);
    // The scroll range is known only after layout. A value set earlier would be cut to the smaller
    // range and the test would remember the wrong position.
    EXPECT_EVENTUALLY(bar(0)->maximum() > 400);
    bar(0)->setValue(400);

    view->nextPage();
    EXPECT_EVENTUALLY(!view->isAnimating());
    EXPECT_NE(view->builtPage(0), nullptr); // a neighbour stays
    // From page 3 only page 2 is a neighbour. Pages 0 and 1 are three and two away and go at once,
    // since nothing slides here.
    view->setCurrentIndex(3, false);
    EXPECT_EQ(view->builtPage(0), nullptr);
    EXPECT_EQ(view->builtPage(1), nullptr);
    EXPECT_NE(view->builtPage(2), nullptr);

    const int before = built;
    view->setCurrentIndex(0, false);
    EXPECT_EQ(built, before + 2); // the page and its neighbour, built again
    EXPECT_EQ(view->builtPage(3), nullptr);
    // The rebuilt page needs its layout before it can scroll to 400 again, hence the wait. Page 1
    // was never scrolled and stays at the top, so positions are kept per page.
    EXPECT_EVENTUALLY_EQ(bar(0)->value(), 400);
    EXPECT_EQ(bar(1)->value(), 0);
}

TEST(WheelPicker, SheetConfirmsTheChosenEntryAndCancelGivesNothing)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    const QStringList items{QStringLiteral("0.8"), QStringLiteral("0.9"), QStringLiteral("1")};
    // Starts at a value neither answer can give, so a callback that passes nothing useful is
    // noticed.
    std::optional<int> result = 42;
    bool answered = false;
    ui::WheelPicker::showSheet(&window, items, 2, [&](std::optional<int> chosen) {
        result = chosen;
        answered = true;
    });
    auto *wheel = window.findChild<ui::WheelPicker *>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->currentText(), QStringLiteral("1"));
    // The wheel's keys are live while it has the focus, in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    wheel->setFocus();
    // From index 2 the keys go to 1, back to 2 and to 1 again, so both directions are tried and
    // Return confirms index 1.
    QTest::keyClick(wheel, Qt::Key_Up);
    QTest::keyClick(wheel, Qt::Key_Down);
    QTest::keyClick(wheel, Qt::Key_Up);
    QTest::keyClick(wheel, Qt::Key_Return);
    EXPECT_EVENTUALLY(answered);
    EXPECT_EQ(result, std::optional<int>(1));

    answered = false;
    ui::WheelPicker::showSheet(&window, items, 0, [&](std::optional<int> chosen) {
        result = chosen;
        answered = true;
    });
    // The last match is the newer sheet's wheel, even if the first sheet has not been deleted yet.
    QTest::keyClick(window.findChildren<ui::WheelPicker *>().last(), Qt::Key_Escape);
    EXPECT_EVENTUALLY(answered);
    // Cancelling must be distinguishable from choosing the preselected entry, which would be index
    // 0.
    EXPECT_EQ(result, std::nullopt);
}

} // namespace
