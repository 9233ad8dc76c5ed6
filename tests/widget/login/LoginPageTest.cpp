// The sign-in page's layout and its acceptance line.
#include "Eventually.h"
#include "FakeUrlOpener.h"
#include "LoginWindow.h"
#include "TestEnvironment.h"
#include "TestSettings.h"

#include "quintavel/api/ServiceNames.h"
#include "screens/login/LoginCollectionView.h"
#include "screens/login/LoginPage.h"
#include "screens/login/LoginTerm.h"

#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;
using screens::LoginPage;
using screens::LoginTerm;

namespace {

class LoginPageTest : public ::testing::Test {
protected:
    // Publishes the address of the fixture's own `opener`, so a clicked link is recorded in
    // `opened` and no browser starts. The installed settings are kept because the expected link
    // addresses are taken from them.
    void SetUp() override
    {
        settings = TestSettings::install(QStringLiteral("http://127.0.0.1:1"));
        TestEnvironment::services().publish(QString::fromLatin1(api::services::kUrlOpener), &opener);
    }
    core::Settings settings;
    FakeUrlOpener opener;
};

// Points of the line where the mouse turns into a hand, in reading order.
QList<QPoint> linkPoints(LoginTerm *term)
{
    QList<QPoint> points;
    for (int y = 1; y < term->height(); y += 3) {
        for (int x = 1; x < term->width(); x += 3) {
            QTest::mouseMove(term, QPoint(x, y));
            if (term->cursor().shape() == Qt::PointingHandCursor)
                points << QPoint(x, y);
        }
    }
    return points;
}

TEST_F(LoginPageTest, AcceptanceLineStaysFiftyAboveTheBottomAtAnyHeight)
{
    for (const QSize size : {QSize(1024, 600), QSize(1280, 720), QSize(1600, 1000)}) {
        LoginWindow window(size);
        auto *page = qobject_cast<LoginPage *>(window.push(new LoginPage));
        // The page gets its final size from the layout, so its geometry is measured only once it
        // fills the navigator.
        EXPECT_EVENTUALLY_EQ(page->size(), window.navigator->size());
        const QRect term = page->term()->geometry();
        EXPECT_EQ(term.width(), 350);
        // Adds y and height because QRect::bottom() is one less than the true edge. In a page 600
        // high the line has to end at 550.
        EXPECT_EQ(page->height() - (term.y() + term.height()), 50) << size.height();
        // Whole-pixel rounding can cost one: in a page 1024 wide the line starts at 337, its
        // center() is (337 + 686) / 2 = 511, and half the page is 512.
        EXPECT_LE(qAbs(term.center().x() - page->width() / 2), 1);
        EXPECT_TRUE(page->term()->isVisible());
        const QWidget *box = page->collectionView()->desktopQRCode();
        EXPECT_EQ(box->size(), QSize(450, 450));
        window.screenshot(QStringLiteral("login-page"));
    }
}

TEST_F(LoginPageTest, OnlyTheTwoLinksReact)
{
    LoginWindow window;
    auto *page = qobject_cast<LoginPage *>(window.push(new LoginPage));
    LoginTerm *term = page->term();
    const QString plain = QStringLiteral("By enrolling in this program you automatically accept the ");
    EXPECT_TRUE(term->text().startsWith(plain));

    // The middle of the first line is plain words.
    const QPoint words(term->width() / 2, term->fontMetrics().height() / 2);
    QTest::mouseMove(term, words);
    EXPECT_NE(term->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(term, Qt::LeftButton, {}, words);
    EXPECT_TRUE(opener.opened.isEmpty());

    const QList<QPoint> links = linkPoints(term);
    ASSERT_GE(links.size(), 2);
    QTest::mouseClick(term, Qt::LeftButton, {}, links.first());
    QTest::mouseClick(term, Qt::LeftButton, {}, links.last());
    // Comparing the whole list checks three things at once: the first point opens the terms, the
    // last one the privacy page, and neither click opens anything more.
    EXPECT_EQ(opener.opened, (QList<QUrl>{QUrl(settings.termsPage), QUrl(settings.privacyPage)}));
}

} // namespace
