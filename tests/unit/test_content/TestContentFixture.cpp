/*
 * Prepares the surroundings of the content tests and builds the JSON records they send. Setup
 * starts a scripted server, installs settings with its address, moves the preferences to a
 * temporary file and collects log lines in `log`. The server has to come first, because the
 * settings need its address. Preference helpers run their coroutine to its end before returning,
 * so tests can call them like plain functions.
 */
#include "TestContentFixture.h"

#include "TestSettings.h"
#include "core/PreferencesStore.h"
#include "core/Settings.h"

namespace quintavel::testing {

void TestContentFixture::SetUp()
{
    content = std::make_unique<ScriptedHttpServer>();
    TestSettings::install(content->address());
    // The folder is a member and GoogleTest makes a new fixture object for each test, so a test
    // starts without the preferences of the one before.
    core::PreferencesStore::setStorageFile(m_folder.filePath(QStringLiteral("prefs.ini")));
    m_listen.emplace([this](const QString &line) { log << line; });
}

void TestContentFixture::TearDown()
{
    // The listener captured `this` and writes to `log`, so it is dropped while both still exist.
    m_listen.reset();
}

std::optional<QString> TestContentFixture::preference(const QString &key)
{
    // Waits in a nested event loop, so other pending Qt events may be handled during the call.
    return QCoro::waitFor(core::PreferencesStore::getString(key));
}

void TestContentFixture::setPreference(const QString &key, const QString &value)
{
    QCoro::waitFor(core::PreferencesStore::setString(key, value));
}

QString TestContentFixture::linkBase() const
{
    return core::Settings::current().testLinkBase;
}

core::Json TestContentFixture::lastRequest() const
{
    // Without a request the result is a JSON null, so a comparison fails instead of reading from
    // an empty list.
    if (content->received().isEmpty())
        return nullptr;
    return core::Json::parse(content->received().last().body.toStdString());
}

// The index is passed as JSON so that a test can give a number or a null.
core::Json TestContentFixture::titleRecord(const std::string &title, core::Json index)
{
    return {{"title", title},
            {"imageLink", "https://media.test/" + title + ".png"},
            {"detailsLink", "https://admin.quintavel.test/admin/addNewReading/" + title},
            {"rcOrLCID", "RC"},
            {"soundLink", nullptr},
            {"index", std::move(index)},
            {"displayTitle", "Test " + title},
            {"pdfLink", nullptr}};
}

// Questions 1 to 6 get an image link and later ones the text "nil": 6 gives "p6.png", 7 gives
// "nil". Here `questionNumber` is a number.
core::Json TestContentFixture::listeningQuestion(int number)
{
    const std::string n = std::to_string(number);
    return {{"questionContentID", "LT1"},
            {"title", "Question " + n},
            {"imgURL", number <= 6 ? "https://media.test/p" + n + ".png" : "nil"},
            {"questionText", "What is said in talk " + n + "?"},
            {"correctChoice", "B"},
            {"correctChoiceIndex", 2},
            {"answerScript", "Script " + n},
            {"questionAudio", "https://media.test/q" + n + ".mp3"},
            {"quizFromTestAudio", "https://media.test/qt" + n + ".mp3"},
            {"choice", {{"A", "a" + n}, {"B", "b" + n}, {"C", "c" + n}, {"D", "d" + n}}},
            {"questionNumber", number}};
}

// The number goes into the title, the script and the question text, and into `quesionNumber` as
// text, not as a number.
core::Json TestContentFixture::readingQuestion(int number)
{
    const std::string n = std::to_string(number);
    return {{"quizContentID", "RT1"},
            {"title", "Question " + n},
            {"imgURL", "nil"},
            {"questionAudio", "nil"},
            {"correctChoice", "C"},
            {"correctChoiceIndex", 3},
            {"answerScript", "Because " + n},
            {"choice", {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}},
            {"quizQuestion", "Sentence " + n},
            {"questionDescription", "nil"},
            {"imgURL1", "nil"},
            {"imgURL2", "nil"},
            {"imgURL3", "nil"},
            {"thaiImgURL1", "nil"},
            {"thaiImgURL2", "nil"},
            {"thaiImgURL3", "nil"},
            {"quesionNumber", n},
            {"quizFromTestAudio", "nil"}};
}

// Both ends are included, so (1, 30) makes 30 questions and (1, 1) makes one; a `first` above
// `last` leaves `quizDetails` an empty array.
core::Json TestContentFixture::readingSection(int first, int last)
{
    core::Json questions = core::Json::array();
    for (int n = first; n <= last; ++n)
        questions.push_back(readingQuestion(n));
    return {{"quizContentID", "RT1"}, {"audioLinkNoDirection", "nil"}, {"quizDetails", std::move(questions)}};
}

} // namespace quintavel::testing
