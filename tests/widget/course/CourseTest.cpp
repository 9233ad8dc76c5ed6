// Video courses as a learner meets them, against a scripted web site API with fakes of the
// video player, the browser and the clock: the course requested per Learn entry, the
// lesson list, the loading dialog's wait, the lesson screen and the player's release.
#include "Eventually.h"
#include "FakeTicker.h"
#include "FakeUrlOpener.h"
#include "FakeVideoPlayer.h"
#include "ScreenHost.h"
#include "ScriptedHttpServer.h"
#include "TestEnvironment.h"
#include "TestSettings.h"
#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/course/CourseDetailTwo.h"
#include "screens/course/CourseScreen.h"
#include "screens/course/ListCard.h"
#include "screens/course/VdoDetailTwo.h"
#include "screens/course/VdoScreen.h"
#include "screens/learn/LearnPage.h"
#include "ui/AlertDialog.h"
#include "ui/FutureView.h"
#include "ui/HomeCollectionView.h"
#include "ui/MessageBar.h"
#include "ui/ModalOverlay.h"
#include "ui/IconButton.h"
#include "ui/TopBar.h"
#include "ui/VideoPlayerView.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quintavel;
namespace support = quintavel::testing;
using json = nlohmann::ordered_json;
using support::ScriptedHttpServer;

namespace {

const QByteArray kCoursePath = "/api/app/course";
const QByteArray kVideoPath = "/api/app/course-vdo";

// A course whose list holds four entries: the first stands for the course itself.
const QByteArray kFourEntries = R"([{"title": "Free Grammar Course", "description": "ไวยากรณ์ที่ออกสอบบ่อย",
  "list": [{"id": "intro", "title": "Introduction", "link": "grammar-intro"},
           {"id": "l1", "title": "Present Simple", "link": "grammar-lesson-1"},
           {"title": "Past Simple", "link": "grammar-lesson-2"},
           {"id": "l3", "title": "Parts of Speech", "link": "grammar-lesson-3"}]},
  {"title": "Another course", "description": "not shown"}])";

QByteArray videoReply(const QString &link)
{
    // json::array is spelled out because nlohmann reads a braced list of string-and-value pairs as
    // an object. The result is a list holding one record, whose "data" is again a list holding one
    // video.
    json reply = json::array({{{"status", "success"},
                               {"data", json::array({{{"vdoLink", link.toStdString()},
                                                      {"topDescription", "บทที่ 2: อดีตกาล"},
                                                      {"PDFlink", "http://docs.test/lesson-2.pdf"},
                                                      {"bottomDescription", "Past simple: finished time."}}})}}});
    return QByteArray::fromStdString(reply.dump());
}

// The ordered JSON type keeps keys as they were received, so comparing dumps of the result also
// checks the order of the fields.
json requestOf(const ScriptedHttpServer::Received &r) { return json::parse(r.body.toStdString())["request"]; }

// Collects every label of that name, hidden ones included. A missing label gives an empty list,
// while a blank label gives a list with one empty string, and the tests rely on that difference.
QStringList labelTexts(const QWidget *root, const QString &name)
{
    QStringList texts;
    for (auto *label : root->findChildren<QLabel *>(name))
        texts << label->text();
    return texts;
}

// Screens under test talk to a scripted server on this machine, and the browser and video player
// are fakes that record what they are asked to do. `log` is declared before `listen`, so the
// listener is destroyed before the list it appends to.
struct Courses : ::testing::Test {
    ScriptedHttpServer server;
    support::FakeUrlOpener browser;
    support::FakeVideoPlayerFactory videos;
    std::unique_ptr<support::ScreenHost> host;
    QStringList log;
    std::unique_ptr<core::DebugLog::Listen> listen;

    void SetUp() override
    {
        // Both configured addresses point at the scripted server, so course and video requests end
        // up there.
        support::TestSettings::install(server.address(), server.address());
        auto &services = support::TestEnvironment::services();
        services.publish(api::services::kUrlOpener, &browser);
        services.publish(api::services::kVideoPlayer, &videos);
        // The stored id is sent with each video request; the expected requests below contain this
        // same value.
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));
        // Default replies for both paths. A test that needs another reply sets it again for the
        // same path.
        server.setReply(kCoursePath, ScriptedHttpServer::Reply::json(kFourEntries));
        server.setReply(kVideoPath, ScriptedHttpServer::Reply::json(videoReply(QStringLiteral("http://media.test/l2.mp4"))));
        // From here on every debug line is collected. Tests that count lines without clearing the
        // log count from this point.
        listen = std::make_unique<core::DebugLog::Listen>([this](const QString &line) { log << line; });
        host = std::make_unique<support::ScreenHost>();
    }

    // Destroys the window and its screens while the rest of the fixture still exists. Left to the
    // members' reverse order of destruction, the listener and the log would go before the window.
    void TearDown() override { host.reset(); }

    // Content is also the state reached when no usable course came back, so this helper serves the
    // failure tests as well. It uses EXPECT because a fatal assertion cannot be used in a function
    // that returns a value.
    screens::CourseScreen *openCourse(const QString &title)
    {
        auto *screen = new screens::CourseScreen(title);
        host->push(screen);
        EXPECT_EVENTUALLY(screen->view()->state() == ui::FutureView::State::Content);
        return screen;
    }

    // Searches the overlays open at this moment and gives null when the dialog is not among them,
    // so tests use it both to find the dialog and to wait for it to close.
    ui::AlertDialog *loadingDialog() const
    {
        for (auto *overlay : ui::ModalOverlay::openOverlays(host->window()))
            if (overlay->objectName() == QLatin1String("courseLoadingDialog"))
                return qobject_cast<ui::AlertDialog *>(overlay);
        return nullptr;
    }

    // Turns reply text into the records a lesson screen takes, so the lesson tests can build that
    // screen without a request.
    QList<core::VdoCourseModel> records(const QByteArray &reply)
    {
        return core::VdoCourseModel::listFromJson(json::parse(reply.toStdString()));
    }
};

// Clicks each Learn card in turn and checks the course name sent, which differs from the card's
// Thai title: the first card must send {"request":{"course":"Free Grammar Course"}}.
TEST_F(Courses, TheTwoLearnEntriesAskForTheirCourses)
{
    auto *learn = new screens::LearnPage;
    host->navigator()->replaceAll(learn);
    const std::pair<const char *, const char *> entries[] = {
        {"คลาสเรียนแกรมม่า", "Free Grammar Course"},
        {"คลาสเรียนตะลุยโจทย์โทอิคพาร์ทห้า", "TOEIC Learning Course"},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(entries[i].first);
        // Forgets the earlier requests, so the count of one below belongs to this card alone.
        server.clearReceived();
        EXPECT_EQ(learn->list()->cards().at(i)->accessibleName(), QString::fromUtf8(entries[i].first));
        learn->list()->cards().at(i)->click();
        EXPECT_EVENTUALLY(server.received().size() == 1);
        // The waiting check above does not end the test, so this fatal one protects the calls to
        // first().
        ASSERT_EQ(server.received().size(), 1);
        EXPECT_EQ(server.received().first().path, kCoursePath);
        EXPECT_EQ(json::parse(server.received().first().body.toStdString()),
                  (json{{"request", {{"course", entries[i].second}}}}));
        // Goes back to the Learn page, where the next card is clicked.
        host->navigator()->pop();
    }
    // Any other title asks for nothing and finds no course.
    log.clear();
    server.clearReceived();
    auto *other = openCourse(QStringLiteral("คอร์สอื่น"));
    // An empty list means something here because openCourse has already waited until the screen
    // finished loading.
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_NE(other->findChild<QLabel *>(QStringLiteral("noCourse")), nullptr);
    EXPECT_EQ(log.size(), 1);
}

// The reply holds two courses and the first has four entries. The second course is ignored, and
// the first entry stands for the course, so "Introduction" is not listed and numbering starts at
// the next one: "Present Simple" is ep 1 and "Parts of Speech" ep 3.
TEST_F(Courses, FourListEntriesShowTheHeaderAndThreeEpisodes)
{
    auto *screen = openCourse(QStringLiteral("เรียนแกรมม่า"));
    auto *list = screen->findChild<screens::CourseDetailTwo *>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(labelTexts(list, QStringLiteral("courseTitle")), QStringList{"Free Grammar Course"});
    EXPECT_EQ(labelTexts(list, QStringLiteral("courseDescription")), QStringList{"ไวยากรณ์ที่ออกสอบบ่อย"});
    EXPECT_EQ(labelTexts(list, QStringLiteral("episodeTile")), (QStringList{"ep 1", "ep 2", "ep 3"}));
    // "Past Simple" has no id in the reply and is listed all the same, so an absent id does not
    // spoil a course.
    EXPECT_EQ(labelTexts(list, QStringLiteral("lessonTitle")),
              (QStringList{"Present Simple", "Past Simple", "Parts of Speech"}));
    EXPECT_FALSE(list->isLoading());
    host->screenshot(QStringLiteral("course"));
}

// Replies that hold no usable course: each shows the neutral line and logs one line.
TEST_F(Courses, NoCourseShowsANeutralLine)
{
    struct Case {
        const char *name;
        ScriptedHttpServer::Reply reply;
    };
    // The cases fail at different stages: the HTTP status, the parsing, the outer shape and the
    // type of a single field. A missing id is accepted above, but an id of the wrong type makes
    // the whole course unusable.
    const Case cases[] = {
        {"empty list", ScriptedHttpServer::Reply::json("[]")},
        {"an object", ScriptedHttpServer::Reply::json(R"({"title": "x"})")},
        {"no lesson list", ScriptedHttpServer::Reply::json(R"([{"title": "x"}])")},
        {"a lesson id that is a number", ScriptedHttpServer::Reply::json(R"([{"title": "x", "list": [{"id": 7}]}])")},
        {"a title that is a number", ScriptedHttpServer::Reply::json(R"([{"title": 5, "list": []}])")},
        {"server error", ScriptedHttpServer::Reply::json(R"({"error": "no course"})", 404)},
        {"HTML page", ScriptedHttpServer::Reply::html("<html>oops</html>")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The log grows over the whole loop, so it is emptied for each case before the single line
        // is counted.
        log.clear();
        server.setReply(kCoursePath, c.reply);
        auto *screen = openCourse(QStringLiteral("เรียนแกรมม่า"));
        auto *none = screen->findChild<QLabel *>(QStringLiteral("noCourse"));
        ASSERT_NE(none, nullptr);
        EXPECT_TRUE(none->isVisible());
        EXPECT_EQ(screen->findChild<screens::CourseDetailTwo *>(), nullptr);
        ASSERT_EQ(log.size(), 1);
        // The same prefix is expected for every case, also for replies that are valid JSON with
        // the wrong shape.
        EXPECT_TRUE(log.first().startsWith(QStringLiteral("HttpJsonClient error"))) << log.first().toStdString();
        host->navigator()->pop();
    }
}

TEST_F(Courses, TheLoadingDialogCannotBeDismissedWhileTheRequestRuns)
{
    support::FakeClock clock;
    auto *screen = openCourse(QStringLiteral("เรียนแกรมม่า"));
    auto *list = screen->findChild<screens::CourseDetailTwo *>();
    ASSERT_NE(list, nullptr);
    // Set after the course has loaded, so the video request is the one left without an answer.
    server.setReply(kVideoPath, ScriptedHttpServer::Reply::hang());
    server.clearReceived();
    // The second card is "Past Simple", the third entry of the list, whose link "grammar-lesson-2"
    // is the video name expected in the request.
    QTest::mouseClick(list->cards().at(1), Qt::LeftButton);
    // Looked up without waiting: the dialog must be up by the time the click returns, so there is
    // no moment in which a second lesson could be started.
    auto *dialog = loadingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("ดาวน์โหลดคอร์สเรียน"));
    EXPECT_TRUE(list->isLoading());
    EXPECT_EVENTUALLY(server.received().size() == 1);
    host->screenshot(QStringLiteral("course-loading"));

    // Escape, a tap outside and the clock leave it up: the 2 seconds start after the reply.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    // No timer is running, which shows that the two seconds have not begun while the reply is
    // outstanding.
    EXPECT_TRUE(clock.running().isEmpty());
    clock.advance(3);
    // Lets pending events run, so a dialog that was about to close would be gone before the next
    // check.
    QTest::qWait(50);
    // Compares with the first pointer, so a dialog that had closed and been replaced by another
    // would not pass.
    EXPECT_EQ(loadingDialog(), dialog);
    EXPECT_EQ(host->navigator()->top(), screen);

    // The request: the stored id, the lesson's video name and the course title, in order.
    EXPECT_EQ(requestOf(server.received().first()).dump(),
              json({{"id", "user-123456"}, {"vdoName", "grammar-lesson-2"}, {"courseName", "Free Grammar Course"}})
                  .dump());

    // The reply comes at last (the client asks again on a dropped connection): only then
    // does the 2-second wait begin.
    server.setReply(kVideoPath, ScriptedHttpServer::Reply::json("[]"));
    // The new reply is in place before the hanging connection is cut, because the client's
    // repeated request is answered with whatever is set by then.
    server.closeConnections();
    EXPECT_EVENTUALLY(clock.running().size() == 1);
    clock.advance();
    EXPECT_EVENTUALLY(loadingDialog() == nullptr);
    // "[]" holds no video record, so the course screen stays on top after the wait.
    EXPECT_EQ(host->navigator()->top(), screen);
}

TEST_F(Courses, ALessonOpensAfterTheReplyAndTwoSecondsAndPlaysAtOnce)
{
    support::FakeClock clock;
    auto *screen = openCourse(QStringLiteral("เรียนแกรมม่า"));
    auto *list = screen->findChild<screens::CourseDetailTwo *>();
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list->cards().at(1), Qt::LeftButton);

    // The reply arrived and the 2-second wait runs: the dialog is still up.
    EXPECT_EVENTUALLY(clock.running().size() == 1);
    // Fatal, because the next line reads the first timer.
    ASSERT_EQ(clock.running().size(), 1);
    EXPECT_EQ(clock.running().first()->interval(), screens::CourseDetailTwo::kLessonWaitMs);
    EXPECT_NE(loadingDialog(), nullptr);
    EXPECT_EQ(host->navigator()->top(), screen);
    // No player exists during the wait, so no sound can start behind the dialog.
    EXPECT_TRUE(videos.players.isEmpty());
    EXPECT_EQ(log.size(), 1) << log.join(QLatin1Char('\n')).toStdString(); // the records, written to the log
    // value(0) gives an empty string when the log is empty, so a failed count above does not turn
    // into an out-of-range access here.
    EXPECT_TRUE(log.value(0).contains(QStringLiteral("http://media.test/l2.mp4"))) << log.value(0).toStdString();

    // Ends the wait by hand. The dialog must close, the lesson must be on top and the player must
    // already have been told to play, without a further click.
    clock.advance();
    EXPECT_EVENTUALLY(loadingDialog() == nullptr);
    auto *lesson = qobject_cast<screens::VdoScreen *>(host->navigator()->top());
    ASSERT_NE(lesson, nullptr);
    EXPECT_FALSE(list->isLoading());
    EXPECT_EQ(lesson->topBar()->title(), QStringLiteral("Free Grammar Course"));
    ASSERT_EQ(videos.players.size(), 1);
    EXPECT_EQ(videos.last()->calls, QStringList{"play http://media.test/l2.mp4"});
    EXPECT_TRUE(videos.last()->sounding());
}

TEST_F(Courses, ALessonWithoutAVideoRecordSaysSoAndOpensNothing)
{
    // Four ways to have no video: an empty list, a record with empty data, a record without data,
    // and an object in place of the list. All go through the same two-second wait before the
    // message appears.
    for (const char *reply : {"[]", R"([{"status": "success", "data": []}])", R"([{"status": "fail"}])", "{}"}) {
        SCOPED_TRACE(reply);
        // A new clock for each reply, so the count of running timers starts from nothing each
        // time.
        support::FakeClock clock;
        server.setReply(kVideoPath, ScriptedHttpServer::Reply::json(reply));
        auto *screen = openCourse(QStringLiteral("เรียนแกรมม่า"));
        auto *list = screen->findChild<screens::CourseDetailTwo *>();
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->cards().at(0), Qt::LeftButton);
        EXPECT_EVENTUALLY(clock.running().size() == 1);
        clock.advance();
        EXPECT_EVENTUALLY(loadingDialog() == nullptr);
        EXPECT_EQ(host->navigator()->top(), screen);
        auto *bar = ui::MessageBar::current(host->window());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->text(), QStringLiteral("ไม่สามารถโหลดบทเรียนได้ กรุณาลองใหม่อีกครั้ง"));
        EXPECT_TRUE(videos.players.isEmpty());
        EXPECT_FALSE(list->isLoading());
        // Removes the course screen, so every reply starts from the same page.
        host->navigator()->pop();
    }
}

// A course without a title and a lesson without a link: both go out as JSON null.
TEST_F(Courses, ALessonsAbsentNamesAreSentAsNull)
{
    support::FakeClock clock;
    // The first entry is dropped as usual, which leaves two cards: one with no link at all and one
    // whose link is null. Both must send the same request.
    server.setReply(kCoursePath, ScriptedHttpServer::Reply::json(R"([{"description": "ไม่มีชื่อ",
      "list": [{"title": "Introduction"}, {"title": "No link"}, {"title": null, "link": null}]}])"));
    auto *screen = openCourse(QStringLiteral("เรียนแกรมม่า"));
    auto *list = screen->findChild<screens::CourseDetailTwo *>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cards().size(), 2);
    for (auto *card : list->cards()) {
        server.clearReceived();
        QTest::mouseClick(card, Qt::LeftButton);
        EXPECT_EVENTUALLY(clock.running().size() == 1);
        ASSERT_EQ(server.received().size(), 1);
        // Compared byte by byte, so the key order counts, and neither an empty string nor a
        // left-out key would pass for null.
        EXPECT_EQ(server.received().first().body,
                  QByteArray(R"({"request":{"id":"user-123456","vdoName":null,"courseName":null}})"));
        clock.advance();
        EXPECT_EVENTUALLY(loadingDialog() == nullptr);
        // The default video reply is usable, so a lesson opens on top. It is popped until the
        // course screen is back, because the next card is on that screen.
        while (host->navigator()->top() != screen)
            host->navigator()->pop();
    }
}

TEST_F(Courses, TheLessonScreenShowsTheFirstVideoAndItsLinks)
{
    const auto settings = core::Settings::current();
    for (const QSize size : {QSize(1280, 720), QSize(1024, 600)}) {
        SCOPED_TRACE(size.width());
        // Replaces the fixture's window with one of the wanted size. The screens of the previous
        // size go with the old window.
        host = std::make_unique<support::ScreenHost>(size);
        // Two videos: only the first is used.
        const QByteArray reply = R"([{"status": "success", "data": [
            {"vdoLink": "http://media.test/l1.mp4", "topDescription": "บทที่ 1", "PDFlink": "http://docs.test/1.pdf",
             "bottomDescription": "Present simple: habits."},
            {"vdoLink": "http://media.test/other.mp4", "topDescription": "other"}]}, {"status": "ignored"}])";
        // Built directly from parsed records, so neither the course list nor the two-second wait
        // is involved.
        auto *lesson = new screens::VdoScreen(QStringLiteral("Free Grammar Course"), records(reply));
        host->push(lesson);
        auto *detail = lesson->detail();
        EXPECT_EQ(labelTexts(detail, QStringLiteral("lessonCourseTitle")), QStringList{"Free Grammar Course"});
        EXPECT_EQ(labelTexts(detail, QStringLiteral("topDescription")), QStringList{"บทที่ 1"});
        EXPECT_EQ(labelTexts(detail, QStringLiteral("descriptionHeading")), QStringList{"คำอธิบาย"});
        EXPECT_EQ(labelTexts(detail, QStringLiteral("bottomDescription")), QStringList{"Present simple: habits."});
        // The player area is 50 narrower than the window and half the window's width high: 1230 x
        // 640 in a window 1280 wide, 974 x 512 in one 1024 wide.
        EXPECT_EQ(detail->playerArea()->size(), QSize(size.width() - 50, size.width() / 2));
        EXPECT_NE(detail->playerView(), nullptr);
        // The list of players grows with each size, so last() is the one made for this lesson.
        EXPECT_EQ(videos.last()->calls, QStringList{"play http://media.test/l1.mp4"});
        EXPECT_EQ(detail->webButton()->text(), QStringLiteral("ดูคลิปผ่านเว็บ"));
        EXPECT_EQ(detail->documentButton()->text(), QStringLiteral("ดาวน์โหลดเอกสาร"));
        host->screenshot(QStringLiteral("lesson"));

        // The fake browser outlives the window, so addresses opened at the first size would
        // otherwise still be in the list.
        browser.opened.clear();
        QTest::mouseClick(detail->webButton(), Qt::LeftButton);
        QTest::mouseClick(detail->documentButton(), Qt::LeftButton);
        // For a course played in the app, the web button opens the catalogue page from the
        // settings and not the video's own address. The document button opens the record's PDF
        // address.
        EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl(settings.courseCataloguePage), QUrl("http://docs.test/1.pdf")}));
    }
}

// Here no player is made at all, so playerView() is null and a notice stands in the player area.
// The web button then opens the video's own address, where other courses open the catalogue page.
TEST_F(Courses, TheWebOnlyCoursePlaysNothingAndItsWebButtonOpensTheVideo)
{
    auto *lesson = new screens::VdoScreen(QStringLiteral("English Grammar Course - Quintavel"),
                                          records(videoReply(QStringLiteral("https://video.test/watch?v=abc"))));
    host->push(lesson);
    auto *detail = lesson->detail();
    EXPECT_TRUE(videos.players.isEmpty());
    EXPECT_EQ(detail->playerView(), nullptr);
    EXPECT_EQ(labelTexts(detail->playerArea(), QStringLiteral("playerNotice")),
              QStringList{"Can not load VDO. Please click play VDO via website"});
    QTest::mouseClick(detail->webButton(), Qt::LeftButton);
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl("https://video.test/watch?v=abc")});
    host->screenshot(QStringLiteral("lesson-web-only"));
}

// Absent texts are left blank; no video address leaves a line in the player area; no
// document address disables the document button.
TEST_F(Courses, MissingLessonFieldsLeaveBlanksAndDisableWhatCannotWork)
{
    // The one record has a null description and lacks everything else, so null and absent fields
    // are tested together.
    auto *lesson = new screens::VdoScreen(QStringLiteral("Free Grammar Course"),
                                          records(R"([{"data": [{"topDescription": null}]}])"));
    host->push(lesson);
    auto *detail = lesson->detail();
    // One empty string means that the label is there and blank; a label that was not made would
    // give an empty list.
    EXPECT_EQ(labelTexts(detail, QStringLiteral("topDescription")), QStringList{""});
    EXPECT_EQ(labelTexts(detail, QStringLiteral("bottomDescription")), QStringList{""});
    EXPECT_TRUE(videos.players.isEmpty());
    // Not the notice of the web-only course: with no address at all, pointing to the web site
    // would not help.
    EXPECT_EQ(labelTexts(detail->playerArea(), QStringLiteral("playerNotice")), QStringList{"บทเรียนนี้ไม่มีวิดีโอ"});
    EXPECT_TRUE(detail->webButton()->isEnabled()); // the course catalogue still opens
    EXPECT_FALSE(detail->documentButton()->isEnabled());
}

// Checks the order of events when a lesson closes: the player stops first, is destroyed next, and
// both happen before the click returns.
TEST_F(Courses, ClosingTheLessonStopsTheSoundAtOnce)
{
    // With the slide switched on, the page outlives the click, so the player's release cannot be a
    // mere result of the page being destroyed.
    host->navigator()->setAnimated(true); // the page slides away after the close
    auto *lesson = new screens::VdoScreen(QStringLiteral("Free Grammar Course"),
                                          records(videoReply(QStringLiteral("http://media.test/l2.mp4"))));
    host->push(lesson);
    // A QPointer becomes null when its object is destroyed, which makes the release testable
    // afterwards; a plain pointer would be left dangling.
    QPointer<support::FakeVideoPlayer> player = videos.last();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->sounding());
    QStringList events;
    // Connected after the push has started playback, so the change to playing is not in the list.
    QObject::connect(player.data(), &api::VideoPlayer::stateChanged, [&](api::VideoPlayer::State state) {
        events << (state == api::VideoPlayer::State::Stopped ? "stopped" : "other");
    });
    QObject::connect(player.data(), &QObject::destroyed, [&] { events << "released"; });
    QTest::mouseClick(lesson->topBar()->closeButton(), Qt::LeftButton);
    // Stopped and released within the click, while the page is still sliding away.
    EXPECT_EQ(events, (QStringList{"stopped", "released"}));
    EXPECT_TRUE(player.isNull());
    // The navigator no longer counts the closing page, although it is still sliding away.
    EXPECT_EQ(host->navigator()->depth(), 1);
}

} // namespace
