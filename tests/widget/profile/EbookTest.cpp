// The e-book menu: every entry opens its page of the article site exactly as written (the
// answer-sheet page keeps its percent-encoded Thai path), and a page the system cannot
// open leaves only the log line.
#include "Eventually.h"
#include "FakeUrlOpener.h"
#include "ScreenHost.h"
#include "TestEnvironment.h"
#include "TestSettings.h"
#include "core/DebugLog.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/ebook/EbookScreen.h"
#include "screens/ebook/EbookVcCollectionView.h"
#include "screens/learn/LearnPage.h"
#include "ui/CardButton.h"
#include "ui/HomeCollectionView.h"
#include "ui/IconButton.h"
#include "ui/TopBar.h"

#include <QLabel>
#include <QTest>
#include <iterator>
#include <gtest/gtest.h>

using namespace quintavel;
namespace support = quintavel::testing;

namespace {

// Opens the e-book screen through the Learn tab and clicks its cards, with a fake opener standing
// in for the system browser. The fixture publishes that fake before any screen exists and collects
// debug log lines from then on. A click is judged by the address the fake received, by the log and
// by the screen left on top. Members are destroyed in reverse order, so the log listener goes
// before the list it writes to, and the host before the browser.
struct Ebook : ::testing::Test {
    support::FakeUrlOpener browser;
    std::unique_ptr<support::ScreenHost> host;
    QStringList log;
    std::unique_ptr<core::DebugLog::Listen> listen;
    QString site;

    void SetUp() override
    {
        // The site address is taken from the installed settings, so the expected links follow
        // them.
        site = support::TestSettings::install(QStringLiteral("http://127.0.0.1:9")).articleSiteAddress;
        support::TestEnvironment::services().publish(api::services::kUrlOpener, &browser);
        listen = std::make_unique<core::DebugLog::Listen>([this](const QString &line) { log << line; });
        host = std::make_unique<support::ScreenHost>();
    }

    // The e-book screen as the Learn tab opens it.
    screens::EbookScreen *openFromLearn()
    {
        auto *learn = new screens::LearnPage;
        host->navigator()->replaceAll(learn);
        for (auto *card : learn->list()->cards())
            if (card->accessibleName() == QStringLiteral("E-book"))
                card->click();
        // Null if no card had that name or if something other than the e-book screen came up;
        // callers have to check.
        return qobject_cast<screens::EbookScreen *>(host->navigator()->top());
    }
};

TEST_F(Ebook, EachEntryOpensItsArticlePageExactly)
{
    auto *screen = openFromLearn();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->topBar()->title(), QStringLiteral("E-book"));
    host->screenshot(QStringLiteral("ebook"));
    const std::pair<const char *, const char *> entries[] = {
        {"Toeic Getting Started", "/all-toeic-post-knowledge/"},
        {"เตรียมสอบ Toeic ด้วยตัวเอง", "/self-preparing-for-toeic/"},
        {"รวมหนังสือ Toeic Pdf", "/toeic-book/"},
        {"คลังความรู้ Toeic", "/all-toeic-knowledge/"},
        {"แจกกระดาษคำตอบ Toeic",
         "/%E0%B9%81%E0%B8%88%E0%B8%81%E0%B8%81%E0%B8%A3%E0%B8%B0%E0%B8%94%E0%B8%B2%E0%B8%A9%E0%B8%84%E0%B8%B3"
         "%E0%B8%95%E0%B8%AD%E0%B8%9A-%E0%B9%82%E0%B8%97%E0%B8%AD%E0%B8%84-toeic-answer-sheet/"},
        {"อัพเดทตารางสอบ TOEIC", "/how-to-enroll-toeic-examination/"},
    };
    const auto cards = screen->list()->cards();
    // The entries are matched by position, so the counts must agree before the loop indexes the
    // cards.
    ASSERT_EQ(size_t(cards.size()), std::size(entries));
    for (size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE(entries[i].first);
        EXPECT_EQ(cards[i]->accessibleName(), QString::fromUtf8(entries[i].first));
        EXPECT_EQ(cards[i]->findChild<QLabel *>()->text(), QString::fromUtf8(entries[i].first));
        // Emptied before each click, so the size check below counts the addresses of this click
        // alone.
        browser.opened.clear();
        QTest::mouseClick(cards[i], Qt::LeftButton);
        ASSERT_EQ(browser.opened.size(), 1);
        // What goes to the browser, byte for byte: the percent signs are not decoded.
        EXPECT_EQ(browser.opened.first().toEncoded(), (site + QString::fromUtf8(entries[i].second)).toUtf8());
    }
    // Successful openings write nothing to the log, which makes a line there a sign of failure.
    EXPECT_TRUE(log.isEmpty());

    // Closing returns to the Learn tab.
    QTest::mouseClick(screen->topBar()->closeButton(), Qt::LeftButton);
    EXPECT_NE(qobject_cast<screens::LearnPage *>(host->navigator()->top()), nullptr);
}

TEST_F(Ebook, APageTheSystemCannotOpenIsOnlyLogged)
{
    auto *screen = openFromLearn();
    ASSERT_NE(screen, nullptr);
    // Changed only after the screen is open, so just the click on the card meets the refusal.
    browser.canOpen = false;
    QTest::mouseClick(screen->list()->cards().at(4), Qt::LeftButton);
    EXPECT_TRUE(browser.opened.isEmpty());
    // Index 4 is the answer-sheet page, the one with the percent-encoded path. Comparing the whole
    // list demands exactly one line with the full address.
    EXPECT_EQ(log, QStringList{QStringLiteral("Could not launch ") + screens::EbookVcCollectionView::address(4)});
    EXPECT_EQ(host->navigator()->top(), screen);
}

} // namespace
