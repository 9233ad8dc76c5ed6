// The recording a Listening quiz gives its player, from quiz content as a scripted server
// sends it: the section's recording without directions, or nothing when the content
// gives no address for it.
#include "DialogActions.h"
#include "Eventually.h"
#include "FakeAudioPlayer.h"
#include "PayloadEncryptor.h"
#include "ScreenHost.h"
#include "ScriptedHttpServer.h"
#include "TestEnvironment.h"
#include "TestSettings.h"

#include "core/PreferencesStore.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/quiz/QuizSectionPage.h"
#include "screens/test_section/ListeningTopBar.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quintavel;
namespace support = quintavel::testing;
using OJson = nlohmann::ordered_json;

namespace {

// A one-section quiz of two questions; `address` is the section's "audioLinkNoDirection"
// (left out when it is discarded).
OJson quizSection(const OJson &address)
{
    // Within the braces, nlohmann turns a list whose items are all pairs starting with a string
    // into an object, so each question and its "choice" become objects. The list holding the
    // questions is made with array() so that its type does not depend on that rule.
    OJson questions = OJson::array();
    for (int n = 1; n <= 2; ++n)
        questions.push_back({{"quizContentID", "LCPart4Quiz01"}, {"title", "Question " + std::to_string(n)},
                             {"imgURL", "nil"}, {"questionAudio", "nil"}, {"correctChoice", "B"},
                             {"correctChoiceIndex", 2}, {"answerScript", "Because."},
                             {"choice", {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}},
                             {"quizQuestion", "Which?"}, {"questionDescription", "nil"}, {"imgURL1", "nil"},
                             {"imgURL2", "nil"}, {"imgURL3", "nil"}, {"thaiImgURL1", "nil"}, {"thaiImgURL2", "nil"},
                             {"thaiImgURL3", "nil"}, {"quesionNumber", n}, {"quizFromTestAudio", "nil"}});
    OJson section{{"quizContentID", "LCPart4Quiz01"}, {"didFinished", false}, {"score", 0}, {"quizName", "Quiz"},
                  {"audioLink", "nil"}, {"quizDirection", "Listen."}};
    // A discarded value stands for no JSON value at all, which is not the same as null: discarded
    // leaves the key out of the section, while nullptr sends the key with a null in it.
    if (!address.is_discarded())
        section["audioLinkNoDirection"] = address;
    // ordered_json keeps keys in the order they were added, so "quizDetails" comes last, after the
    // address when there is one.
    section["quizDetails"] = questions;
    return section;
}

// Each case serves the same quiz with another address, opens a new page, presses play and confirms
// the dialog, then compares what the players made for that page were told to play.
TEST(QuizRecording, AListeningQuizPlaysItsRecordingOnlyWhenTheContentGivesOne)
{
    support::ScriptedHttpServer server;
    const auto &settings = support::TestSettings::install(server.address(), server.address());
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));
    support::FakeAudioPlayerFactory audio;
    // The fake factory has to be published before a page is built, so that the page's players are
    // fakes which write down their calls.
    support::TestEnvironment::services().publish(QString::fromLatin1(api::services::kAudioPlayer), &audio);
    state::Providers::reset();
    auto &test = state::Providers::get<state::TestAndQuizProvider>();
    support::ScreenHost host;

    core::TitlePageDataModel title;
    title.quizNumber = 1;
    // The last part of the link is the same id as the "quizContentID" of the section the server
    // sends.
    title.quizLink = settings.testLinkBase + QStringLiteral("/addNew/LCPart4Quiz01");
    struct Case {
        const char *name;
        OJson address;
        QStringList played;
    };
    // The word "nil" is sent as ordinary text, yet is expected to count as no address, just like
    // null or a key left out.
    const Case cases[] = {
        {"an address", "http://media.test/quiz.mp3", {"play http://media.test/quiz.mp3"}},
        {"no address", OJson(OJson::value_t::discarded), {}},
        {"null", nullptr, {}},
        {"empty text", "", {}},
        {"nil", "nil", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The encryptor takes the reading key here, although the reply is for a Listening quiz.
        support::PayloadEncryptor encryptor(settings.payloadKeys.reading);
        // The body lists one item, itself an array holding the single section, hence the
        // OJson::array around quizSection.
        server.setReply("/v2/test-and-quiz/quiz/get-listening-quiz",
                        support::ScriptedHttpServer::Reply::json(
                            encryptor.listBody(std::vector<OJson>{OJson::array({quizSection(c.address)})})));
        test.testPart = core::TestPart::listening;
        test.actionType = core::ActionType::normalQuiz;
        test.startNewAttempt();
        // The factory lasts through all cases and its list keeps growing, so the count taken
        // before the page is built marks where this case's own players start.
        const int playersBefore = int(audio.players.size());
        auto *page = new screens::QuizSectionPage(title);
        host.push(page);
        // The top bar appears some time after the push, so it is polled for. A failed EXPECT lets
        // the test go on, which is why the pointer is still asserted before it is used.
        EXPECT_EVENTUALLY(page->findChild<screens::ListeningTopBar *>() != nullptr);
        auto *bar = page->findChild<screens::ListeningTopBar *>();
        ASSERT_NE(bar, nullptr);
        // Play opens a dialog first; the recording is expected only once the button labelled
        // "start the test" is pressed.
        QTest::mouseClick(bar->findChild<QToolButton *>(QStringLiteral("playButton")), Qt::LeftButton);
        support::pressInDialog(page, QStringLiteral("เริ่มทำข้อสอบ"));
        QStringList played;
        // Entries are tested for null before their calls are read. The filter keeps calls
        // containing "play", so a "pause" or "stop" does not upset the comparison, and a page that
        // plays nothing gives an empty list.
        for (int i = playersBefore; i < int(audio.players.size()); ++i)
            if (audio.players.at(i))
                played << audio.players.at(i)->calls.filter(QStringLiteral("play"));
        EXPECT_EQ(played, c.played);
        // The page is taken off so that the next case starts from the same navigator stack.
        host.navigator()->pop();
    }
    // The factory is a local of this test, so the registry must let go of its address before the
    // test returns.
    support::TestEnvironment::services().publish(QString::fromLatin1(api::services::kAudioPlayer), nullptr);
}

} // namespace
