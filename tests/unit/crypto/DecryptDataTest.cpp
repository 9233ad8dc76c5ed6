// The six payload operations over items made by the openssl tool (fixtures/), and the
// caller's loop over an encrypted list: bad items cost only themselves, each with one
// log line.
#include "core/DebugLog.h"
#include "core/Settings.h"
#include "core/crypto/DecryptData.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <openssl/evp.h>

using namespace quintavel::core;
using namespace quintavel::core::decrypt_data;

namespace {

// Start of the line that a failed decryption leaves in the log. failureLines() counts lines that
// begin with it, and the broken-item test also wants text after it, so a change in the logged
// wording has to be made here too.
const QString kPrefix = QStringLiteral("Decryption or JSON parsing failed: ");

// Throws when the file cannot be opened, so a missing fixture stops the test instead of passing
// empty input on to the decryption. Trimming removes the newline at the end of a text file, which
// would otherwise become part of the Base64 item.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(CRYPTO_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    return file.readAll().trimmed();
}

// keys.env: NAME='value' lines.
QHash<QString, QString> fixtureKeys()
{
    QHash<QString, QString> keys;
    // MultilineOption lets ^ and $ match at each line, so one globalMatch() walks the whole file.
    // Lines of another form are skipped, a value may be empty, and a value cannot hold a single
    // quote. If a name comes twice, the later value replaces the earlier one.
    static const QRegularExpression line(QStringLiteral("^(\\w+)='([^']*)'$"), QRegularExpression::MultilineOption);
    auto it = line.globalMatch(QString::fromUtf8(fixture(QStringLiteral("keys.env"))));
    while (it.hasNext()) {
        const auto match = it.next();
        keys.insert(match.captured(1), match.captured(2));
    }
    return keys;
}

// Encrypts an arbitrary plaintext the way the server does, for inputs the fixtures
// do not cover (broken JSON, bytes that are not UTF-8, records of the wrong shape).
std::string encrypt(const std::string &plain, const QString &keyText, const std::string &hexIv)
{
    // The key text is used as raw bytes, so a 24-character ASCII key is a 24-byte key. The IV, by
    // contrast, is written in hexadecimal and has to be decoded.
    const QByteArray key = keyText.toUtf8();
    const QByteArray iv = QByteArray::fromHex(QByteArray::fromStdString(hexIv));
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    // Any length other than 24 selects AES-256, which reads 32 bytes through the key pointer, so
    // keyText must give 24 or 32 bytes and hexIv must give 16.
    EVP_EncryptInit_ex(context, key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc(), nullptr,
                       reinterpret_cast<const unsigned char *>(key.constData()),
                       reinterpret_cast<const unsigned char *>(iv.constData()));
    // CBC padding adds between 1 and 16 bytes, so 32 spare bytes are enough for what the two calls
    // below write.
    std::string out(plain.size() + 32, '\0');
    int n = 0, tail = 0;
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char *>(out.data()), &n,
                      reinterpret_cast<const unsigned char *>(plain.data()), int(plain.size()));
    // The padded last block goes behind the n bytes already written. For the plaintext "[]" the
    // update step gives n = 0 and this step gives tail = 16, so the 34-byte buffer is cut to 16
    // bytes.
    EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char *>(out.data()) + n, &tail);
    EVP_CIPHER_CTX_free(context);
    out.resize(size_t(n + tail));
    return QByteArray::fromStdString(out).toBase64().toStdString();
}

// Gives each test the fixture keys as current settings, a valid IV and a log that starts empty.
// Tests can therefore count log lines exactly, and settings changed by one test are replaced
// before the next.
class Decrypt : public ::testing::Test {
protected:
    void SetUp() override
    {
        keys = fixtureKeys();
        Settings settings;
        // The keys are filled in by position, so this order must follow the members of
        // payloadKeys. A name missing from keys.env gives an empty key here, not an error.
        settings.payloadKeys = {keys.value("TEST_TITLE_KEY"), keys.value("LISTENING_KEY"), keys.value("READING_KEY"),
                                keys.value("QUIZ_TITLE_KEY"), keys.value("FINISHED_QUIZ_KEY")};
        // Most operations take no key argument and use the current settings, so this has to happen
        // before a test decrypts anything.
        Settings::setCurrent(settings);
        iv = keys.value("IV").toStdString();
        listen.emplace([this](const QString &line) { log << line; });
    }
    std::string item(const char *name) { return fixture(QString::fromLatin1(name) + ".b64").toStdString(); }
    // Tests compare this with log.size(): when both give the same number, nothing but failures was
    // logged.
    int failureLines() const { return int(log.filter(QRegularExpression("^" + QRegularExpression::escape(kPrefix))).size()); }

    QHash<QString, QString> keys;
    std::string iv;
    QStringList log;
    // Declared after log on purpose of lifetime: members are destroyed in reverse order, so the
    // listener that appends to log is gone before log is.
    std::optional<DebugLog::Listen> listen;
};

// Covers the five operations that stay silent on success, which the check for an empty log at the
// end confirms. The sixth writes a line even when it succeeds and has its own test below.
TEST_F(Decrypt, EachOperationBuildsItsRecord)
{
    const auto title = decryptTestTitle(item("test_title"), iv);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->title, QStringLiteral("ETS 2024 Test 1"));
    EXPECT_EQ(title->index, 7);
    EXPECT_EQ(title->displayTitle, QStringLiteral("ข้อสอบ Reading ชุดที่ 1"));
    EXPECT_EQ(title->rcOrLCID, QStringLiteral("Reading"));

    const auto listening = decryptLCTest(item("listening_question"), iv);
    ASSERT_TRUE(listening);
    EXPECT_EQ(listening->questionContentID, "LT2024A");
    EXPECT_EQ(listening->correctChoiceIndex, 3);
    EXPECT_EQ(listening->choice.C, "C");
    EXPECT_EQ(listening->answerScript, "(C) ผู้หญิงกำลังอ่านหนังสือ");

    const auto section = decryptRCTest(item("reading_section"), iv, QStringLiteral("RT2024A"));
    ASSERT_TRUE(section);
    ASSERT_EQ(section->quizDetails.size(), 2u);
    EXPECT_EQ(section->quizDetails[0].titleNumber(), 31);
    EXPECT_EQ(section->quizDetails[0].choice.B, "(B) however");
    EXPECT_EQ(section->quizDetails[1].quesionNumber, 32);

    // The same operation as above, but the id of a quiz makes it expect the section inside a list.
    const auto quiz = decryptRCTest(item("quiz_section"), iv, QStringLiteral("QuizRC5-07"));
    ASSERT_TRUE(quiz);
    EXPECT_EQ(quiz->audioLinkNoDirection, "https://audio.quintavel.test/quiz7.mp3");
    EXPECT_EQ(quiz->quizDetails.size(), 2u);

    const auto quizTitle = decryptQuizTitle(item("quiz_title"), iv);
    ASSERT_TRUE(quizTitle);
    EXPECT_EQ(quizTitle->quizNumber, 4);
    EXPECT_EQ(quizTitle->quizContestID, QStringLiteral("QuizRC5-04"));

    // Here the caller passes the key, because the right one depends on where the favourite came
    // from; favAnswerKey() makes that choice.
    const auto fav = decryptRCFavAnswer(item("fav_question"), iv, keys.value("LISTENING_KEY"));
    ASSERT_TRUE(fav);
    EXPECT_EQ(fav->titleText(), QStringLiteral("Question 31"));
    EXPECT_EQ(fav->correctIndex(), 2);

    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

// Success leaves one line in the log, and that line is the whole decrypted JSON without the
// failure prefix. Both sides are parsed before they are compared, so differences in spacing do not
// matter.
TEST_F(Decrypt, FinishedQuizIsWrittenToTheLogAndBuilt)
{
    const auto finished = decryptFinishQuizModel(item("finished_quiz"), iv);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->id, QStringLiteral("QuizRC5-04xx"));
    ASSERT_EQ(finished->data.timestamp.size(), 1u);
    const AnswerRecordModel &attempt = finished->data.timestamp[0];
    EXPECT_EQ(attempt.timeUse.userOnTime, QStringLiteral("UserOnTimeReading.yes"));
    EXPECT_EQ(attempt.timestamp, QStringLiteral("1700000000000"));
    EXPECT_EQ(attempt.lisofscore.size(), 2u);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(Json::parse(log[0].toStdString()), Json::parse(fixture("plain/finished_quiz.json").toStdString()));
}

// The bad item sits between two good ones, which shows that the loop goes on after a failure:
// three items give two records and one line.
TEST_F(Decrypt, AnItemUnderAnotherKeyCostsOnlyItself)
{
    EncryptedList list{iv, {item("reading_section"), item("reading_section_wrong_key"), item("reading_section")}};
    // decryptAll() hands over the item first and the IV second. The lambda adds the test id that
    // decryptRCTest() needs as a third argument.
    const auto sections = decryptAll(list, [](std::string_view i, std::string_view v) {
        return decryptRCTest(i, v, QStringLiteral("RT2024A"));
    });
    EXPECT_EQ(sections.size(), 2u);
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(failureLines(), 1);
}

TEST_F(Decrypt, AnEmptyListGivesNoRecordsAndNoLine)
{
    EXPECT_TRUE(decryptAll(EncryptedList{iv, {}}, decryptTestTitle).empty());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Decrypt, TheTestIdDecidesBetweenObjectAndList)
{
    // A quiz id expects the section inside a list; a test id expects the object.
    EXPECT_FALSE(decryptRCTest(item("reading_section"), iv, QStringLiteral("QuizRC5-07")));
    EXPECT_FALSE(decryptRCTest(item("quiz_section"), iv, QStringLiteral("RT2024A")));
    // An empty list has the right outer shape for a quiz but no section to take out, so it counts
    // as a failure too.
    EXPECT_FALSE(decryptRCTest(encrypt("[]", keys.value("READING_KEY"), iv), iv, QStringLiteral("QuizRC5-07")));
    EXPECT_EQ(failureLines(), 3);
}

TEST_F(Decrypt, TheKeyLengthPicksTheCipher)
{
    // The 24-character test-title key decrypts with AES-192 only; a 32-byte key in its
    // place decrypts none of the server's items.
    EXPECT_FALSE(decryptTestTitle(item("test_title_aes256"), iv));
    Settings settings = Settings::current();
    // Adding 8 characters to the 24 makes a 32-byte key and so moves the operation to AES-256. The
    // two fixtures now swap roles: the one refused above opens, and the one that opened is
    // refused.
    settings.payloadKeys.testTitle = keys.value("TEST_TITLE_KEY") + QStringLiteral("12345678");
    Settings::setCurrent(settings);
    EXPECT_FALSE(decryptTestTitle(item("test_title"), iv));
    EXPECT_TRUE(decryptTestTitle(item("test_title_aes256"), iv));
    // One failure before the key was changed and one after; the successful call adds no line.
    EXPECT_EQ(failureLines(), 2);
}

TEST_F(Decrypt, EveryBrokenItemGivesNoRecordAndOneLine)
{
    const QString reading = keys.value("READING_KEY");
    const QString title = keys.value("TEST_TITLE_KEY");
    // Each row breaks one thing and leaves the rest valid. The IV with "zz", for example, still
    // has 32 characters, so its length cannot be the reason for the refusal. The name appears in
    // the messages of a failed check.
    struct Case {
        const char *name;
        std::string item;
        std::string iv;
        // True sends the item through decryptTestTitle(), false through decryptRCTest() with a
        // test id, so that a JSON object is the expected shape. The item must be encrypted with
        // the matching key, or it would fail before its JSON is looked at.
        bool titleKey;
    } cases[] = {
        {"item not Base64", "not*base64!", iv, false},
        {"IV not hexadecimal", item("reading_section"), std::string(30, '0') + "zz", false},
        {"IV of 15 bytes", item("reading_section"), iv.substr(0, 30), false},
        {"IV of 17 bytes", item("reading_section"), iv + "00", false},
        {"plaintext not JSON", encrypt("{\"quizDetails\": [", reading, iv), iv, false},
        {"plaintext not UTF-8", encrypt("{\"quizDetails\":[],\"audioLinkNoDirection\":\"\xff\xfe\"}", reading, iv), iv,
         false},
        {"quizDetails not a list", encrypt(R"({"quizDetails":{}})", reading, iv), iv, false},
        {"question without choice", encrypt(R"({"quizDetails":[{"title":"Question 1"}]})", reading, iv), iv, false},
        {"choice not an object", encrypt(R"({"quizDetails":[{"choice":"A"}]})", reading, iv), iv, false},
        {"pdfLink a number", encrypt(R"({"title":"T","pdfLink":5})", title, iv), iv, true},
        {"index a text", encrypt(R"({"title":"T","index":"3"})", title, iv), iv, true},
        {"index a fraction", encrypt(R"({"title":"T","index":3.5})", title, iv), iv, true},
        {"title not text", encrypt(R"({"title":12})", title, iv), iv, true},
    };
    for (const Case &c : cases) {
        // Without this the count below would include the lines of earlier cases.
        log.clear();
        const bool built = c.titleKey ? decryptTestTitle(c.item, c.iv).has_value()
                                      : decryptRCTest(c.item, c.iv, QStringLiteral("RT1")).has_value();
        EXPECT_FALSE(built) << c.name;
        ASSERT_EQ(log.size(), 1) << c.name;
        EXPECT_TRUE(log[0].startsWith(kPrefix)) << c.name;
        EXPECT_GT(log[0].size(), kPrefix.size()) << c.name << ": the cause is named";
    }
}

// A test takes the key of its part, while a quiz takes the listening key for RC and LC ids alike.
// Other combinations give no key: a quiz id with neither mark, a "Part 5" that claims to be a
// test, or "test" in lower case.
TEST_F(Decrypt, FavouriteKeyFollowsPartTestOrQuizAndId)
{
    const QString listening = keys.value("LISTENING_KEY");
    const QString reading = keys.value("READING_KEY");
    struct Case {
        const char *part, *testOrQuiz, *testId;
        std::optional<QString> key;
    } cases[] = {
        {"Reading", "Test", "RT2024A", reading},
        {"Listening", "Test", "LT2024A", listening},
        {"Part 5", "Quiz", "QuizRC5-04", listening},
        {"Part 2", "Quiz", "QuizLC2-01", listening},
        {"Part 3", "Quiz", "Quiz-0003", std::nullopt},
        {"Part 5", "Test", "RT2024A", std::nullopt},
        {"Reading", "Quiz", "RT2024A", std::nullopt},
        {"Reading", "test", "RT2024A", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(favAnswerKey(c.part, c.testOrQuiz, c.testId), c.key) << c.part << " " << c.testOrQuiz << " " << c.testId;
}

} // namespace
