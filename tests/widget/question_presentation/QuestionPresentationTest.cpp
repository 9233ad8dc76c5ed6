/*
 * Builds the widgets that show a question's text, picture, answer and swipe hint, then reads them
 * back through their Qt children and object names. The fixture sets the fonts and the window size
 * before each test, because the process shares both and the checked sizes depend on them. Picture
 * tests run an HTTP server of their own, script the reply for a path before asking for it, and
 * then poll the image widget's state while events run.
 */
#include "Eventually.h"
#include "ScriptedHttpServer.h"
#include "screens/test_section/QuestionPresentation.h"
#include "ui/NetworkImage.h"
#include "ui/ProgressRing.h"
#include "ui/Responsive.h"
#include "ui/Theme.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace quintavel;
using screens::QuestionPresentation;
using Reply = quintavel::testing::ScriptedHttpServer::Reply;

namespace {

// Encodes a single-colour picture in memory, so a test needs no image file on disk and chooses the
// exact pixel size it checks later.
QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore has to be declared first and outlive
    // it. Saving needs the buffer open for writing.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class QuestionPresentationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Theme::loadFonts();
        // Set again for each test because the instance is shared and the picture test leaves it at
        // 350 by 600.
        ui::Responsive::instance().setWindowSize(QSize(1280, 720));
        page = std::make_unique<QWidget>();
    }

    // A null widget counts as a failure, not as nothing: the caller must get a real widget with no
    // area and no child widgets.
    static bool isNothing(QWidget *widget)
    {
        return widget && widget->size().isEmpty() && widget->findChildren<QWidget *>().isEmpty();
    }

    // Parent of the widgets under test. Qt deletes a parent's children with it, so they go when
    // the fixture does.
    std::unique_ptr<QWidget> page;
};

TEST_F(QuestionPresentationTest, NilShowsNothing)
{
    EXPECT_TRUE(isNothing(QuestionPresentation::showText("nil", page.get(), true)));
    EXPECT_TRUE(isNothing(QuestionPresentation::showText("nil", page.get(), false)));
    EXPECT_TRUE(isNothing(QuestionPresentation::showImage("nil", page.get())));
    // The empty placeholder must hang on the given parent too, as that is what frees it.
    EXPECT_EQ(QuestionPresentation::showText("nil", page.get(), true)->parent(), page.get());
}

TEST_F(QuestionPresentationTest, TextBreaksLinesAtBackslashNInItsRole)
{
    auto *title = qobject_cast<QLabel *>(QuestionPresentation::showText("Question 7", page.get(), true));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font().family(), ui::Theme::family);
    EXPECT_EQ(title->font().pixelSize(), 21);
    EXPECT_EQ(title->font().weight(), QFont::Bold);

    // The raw string holds a backslash followed by the letter n, two characters. The expected text
    // has a real newline there, and the spaces around the second break are kept.
    auto *body = qobject_cast<QLabel *>(
        QuestionPresentation::showText(R"(Line one\nLine two \n สาม)", page.get(), false));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->text(), QStringLiteral("Line one\nLine two \n สาม"));
    EXPECT_EQ(body->font().pixelSize(), ui::Theme::pixelSize(ui::TextRole::DisplayMedium));
    EXPECT_NE(body->font().weight(), QFont::Bold);
}

TEST_F(QuestionPresentationTest, AnswerAndSwipeHint)
{
    auto *answer = QuestionPresentation::showAnswerText(page.get(), "(B) At the station");
    auto *answerLabel = answer->findChild<QLabel *>("answerText");
    ASSERT_NE(answerLabel, nullptr);
    EXPECT_EQ(answerLabel->text(), QStringLiteral("คำตอบที่ถูกต้องคือ (B) At the station"));

    // Of these titles only "Question 100" lacks the hint. Having 99 and 1000 beside it shows that
    // the rule is neither an upper limit on the number nor a match on the start of the title.
    const std::pair<const char *, bool> titles[] = {
        {"Question 1", true}, {"Question 99", true}, {"Question 100", false}, {"Question 1000", true}};
    for (const auto &[title, hinted] : titles) {
        SCOPED_TRACE(title);
        QWidget *row = QuestionPresentation::showNextQuestionText(title, page.get());
        row->adjustSize();
        auto *hint = row->findChild<QLabel *>("nextQuestionHint");
        EXPECT_EQ(hint != nullptr, hinted);
        if (hint) {
            EXPECT_EQ(hint->text(), QStringLiteral("เลื่อนขวาเพื่อดูข้อถัดไป"));
        }
        EXPECT_GE(row->sizeHint().height(), 25); // the gap is always there
    }
}

TEST_F(QuestionPresentationTest, PictureShowsProgressThenFitsTheWindow)
{
    quintavel::testing::ScriptedHttpServer server;
    const QByteArray picture = png(QSize(800, 600));
    // Only the first 40 bytes of the encoded picture are offered, so this reply can never give a
    // whole picture. It serves to watch the loading phase.
    server.setReply("/wide.png", Reply{Reply::Kind::trickle, 200, "image/png", picture.left(40), 30});
    const QString url = server.address() + "/wide.png";

    // While the bytes trickle in, the ring shows the known fraction.
    QWidget *box = QuestionPresentation::showImage(url, page.get());
    // A child reports itself visible only once its ancestors are shown, so the ring check below
    // needs the page on screen.
    page->show();
    auto *image = box->findChild<ui::NetworkImage *>();
    ASSERT_NE(image, nullptr);
    // Both bounds are strict: 0 would also fit a load with nothing received, and 1 one that has
    // ended.
    EXPECT_EVENTUALLY(image->progress() > 0 && image->progress() < 1);
    auto *ring = image->findChild<ui::ProgressRing *>();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    // Accepts either way of leaving the loading state, since the cut-off picture is not the
    // subject here.
    EXPECT_EVENTUALLY(image->state() != ui::NetworkImage::State::Loading);

    // The whole picture: as wide as the window less 50, at most 400 high.
    server.setReply("/full.png", Reply{Reply::Kind::respond, 200, "image/png", picture});
    QWidget *full = QuestionPresentation::showImage(server.address() + "/full.png", page.get());
    auto *fullImage = full->findChild<ui::NetworkImage *>();
    EXPECT_EVENTUALLY_EQ(fullImage->state(), ui::NetworkImage::State::Loaded);
    // 1280 less 50 gives 1230. At 4:3 that would be about 922 high, so the limit of 400 applies.
    EXPECT_EQ(fullImage->width(), 1230);
    EXPECT_EQ(fullImage->height(), 400);
    // The loaded picture has to follow a window change within this call, as the sizes are read
    // with no wait: 350 less 50 is 300, and 300 * 600 / 800 is 225.
    ui::Responsive::instance().setWindowSize(QSize(350, 600));
    EXPECT_EQ(fullImage->width(), 300);
    EXPECT_EQ(fullImage->height(), 225); // 300 wide keeps 4:3 below the limit
}

TEST_F(QuestionPresentationTest, FailedPictureSaysSo)
{
    quintavel::testing::ScriptedHttpServer server;
    server.setReply("/missing.png", Reply::html("no", 404));
    QWidget *box = QuestionPresentation::showImage(server.address() + "/missing.png", page.get());
    page->show();
    auto *image = box->findChild<ui::NetworkImage *>();
    EXPECT_EVENTUALLY_EQ(image->state(), ui::NetworkImage::State::Failed);
    auto *failure = image->findChild<QLabel *>("imageFailure");
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->text(), QStringLiteral("Failed to load image"));
}

TEST_F(QuestionPresentationTest, PagingBackDoesNotDownloadAPictureTwice)
{
    quintavel::testing::ScriptedHttpServer server;
    server.setReply("/p1.png", Reply{Reply::Kind::respond, 200, "image/png", png(QSize(60, 40))});
    const QString url = server.address() + "/p1.png";

    // The page is not shown in this test, so loading has to start without the widget being
    // visible.
    auto *first = QuestionPresentation::showImage(url, page.get())->findChild<ui::NetworkImage *>();
    EXPECT_EVENTUALLY_EQ(first->state(), ui::NetworkImage::State::Loaded);
    delete first->parentWidget(); // the page is left

    auto *again = QuestionPresentation::showImage(url, page.get())->findChild<ui::NetworkImage *>();
    // Checked with no wait: the second widget must be loaded as soon as it is built. The first one
    // is already deleted, so the picture has to come from something that outlives the widget.
    EXPECT_EQ(again->state(), ui::NetworkImage::State::Loaded);
    EXPECT_EQ(again->pictureSize(), QSize(60, 40));
    // Gives a stray second request time to reach the server before the requests are counted.
    QTest::qWait(50);
    EXPECT_EQ(server.received().size(), 1);
}

} // namespace
