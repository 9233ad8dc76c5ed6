// Reading the deployment settings file: a complete file loads; a missing or malformed
// one is refused with one sentence that names the file and the problem, never a key.
#include "TestSettings.h"
#include "core/Environment.h"
#include "core/Settings.h"
#include "core/models/JsonFields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using quintavel::core::Json;
using quintavel::core::Settings;
using quintavel::testing::TestSettings;

namespace {

// Checks how a settings file is found, read and refused, using files written to a temporary
// folder. A case takes the complete document from valid(), changes a field, writes it out and
// passes the path to Settings::readFile, which gives the result back directly, or lets
// Settings::load find the file and then looks at Settings::current(). The environment variable
// QUINTAVEL_SETTINGS and the current settings outlive a single test, so the variable has to be
// cleared before the default search order can be checked.
class SettingsFile : public ::testing::Test {
protected:
    // Every call truncates and refills the same settings.json, so only the latest text exists. The
    // QFile closes as it goes out of scope, which flushes the bytes before the caller reads the
    // path.
    QString write(const QByteArray &text)
    {
        const QString path = folder.filePath(QStringLiteral("settings.json"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }
    // Parsed afresh on each call, so a test may change or erase fields without affecting another
    // case.
    Json valid() { return Json::parse(TestSettings::fileText("https://content.quintavel.test", "").toStdString()); }

    // Deleted with its contents when the fixture is destroyed; each test gets a fixture, and so a
    // folder, of its own.
    QTemporaryDir folder;
};

TEST_F(SettingsFile, LoadsEveryAddressAndKeyFromTheNamedFile)
{
    Json json = valid();
    json["webSiteAddress"] = "http://127.0.0.1:9000";
    const QString path = write(QByteArray::fromStdString(json.dump()));
    // load() is given no path below, so this variable is what leads it to the file.
    qputenv("QUINTAVEL_SETTINGS", path.toUtf8());
    QString error;
    ASSERT_TRUE(Settings::load(error)) << error.toStdString();
    qunsetenv("QUINTAVEL_SETTINGS");

    const Settings &s = Settings::current();
    EXPECT_EQ(s.contentServerAddress, QStringLiteral("https://content.quintavel.test"));
    EXPECT_EQ(s.webSiteAddress, QStringLiteral("http://127.0.0.1:9000"));
    EXPECT_EQ(s.testLinkBase, QStringLiteral("https://admin.quintavel.test/admin"));
    EXPECT_EQ(s.chatLinks.meaningFailure, QStringLiteral("https://chat.quintavel.test/b"));
    EXPECT_EQ(s.vocabPdfPage, QStringLiteral("https://www.quintavel.test/vocab-pdf"));
    // The expected keys come from the JSON that was written, so this holds whatever keys
    // TestSettings supplies.
    EXPECT_EQ(s.payloadKeys.testTitle.toStdString(), json["payloadKeys"]["testTitle"].get<std::string>());
    EXPECT_EQ(s.payloadKeys.finishedQuiz.toStdString(), json["payloadKeys"]["finishedQuiz"].get<std::string>());
    // Derived from contentServerAddress: https becomes wss and the host stays.
    EXPECT_EQ(s.webSocketAddress(), QStringLiteral("wss://content.quintavel.test"));
}

TEST_F(SettingsFile, RefusesAMissingOrMalformedFileNamingFileAndProblem)
{
    // Applies one edit to a fresh valid document, so each row built with it has a single defect
    // and the message can be tied to that defect.
    const auto edited = [this](const std::function<void(Json &)> &edit) {
        Json json = valid();
        edit(json);
        return QByteArray::fromStdString(json.dump());
    };
    // The problem column is a fragment of the expected message, not the whole. The key rows
    // separate length from content: 23 letters plus a blank make 24 characters but are still
    // refused, as are 31 letters plus "!", which make 32. The Thai letter takes three bytes in
    // UTF-8, so 29 + 3 gives 32 bytes but only 30 characters, and a check that merely counted
    // bytes would let it through.
    const struct {
        const char *name;
        QByteArray text;
        const char *problem;
    } cases[] = {
        {"not JSON", "{\"contentServerAddress\": ", "not valid JSON"},
        {"not an object", "[]", "one JSON object"},
        {"address missing", edited([](Json &j) { j.erase("contentServerAddress"); }), "\"contentServerAddress\" is missing"},
        {"address not text", edited([](Json &j) { j["termsPage"] = 3; }), "\"termsPage\" must be text"},
        {"chat link missing", edited([](Json &j) { j["chatLinks"].erase("accessDialog"); }), "\"chatLinks.accessDialog\" is missing"},
        {"keys missing", edited([](Json &j) { j.erase("payloadKeys"); }), "\"payloadKeys\" is missing"},
        {"short title key", edited([](Json &j) { j["payloadKeys"]["testTitle"] = std::string(23, 'a'); }),
         "payloadKeys.testTitle\" must be 24 printable ASCII characters"},
        {"title key with a blank", edited([](Json &j) { j["payloadKeys"]["testTitle"] = std::string(23, 'a') + " "; }),
         "payloadKeys.testTitle\" must be 24"},
        {"32-byte title key", edited([](Json &j) { j["payloadKeys"]["testTitle"] = std::string(32, 'a'); }),
         "payloadKeys.testTitle\" must be 24"},
        {"punctuation in a 32 key", edited([](Json &j) { j["payloadKeys"]["reading"] = std::string(31, 'a') + "!"; }),
         "payloadKeys.reading\" must be 32 ASCII letters and digits"},
        {"Thai in a key", edited([](Json &j) { j["payloadKeys"]["quizTitle"] = std::string(29, 'a') + "ก"; }),
         "payloadKeys.quizTitle\" must be 32"},
        {"address with a path", edited([](Json &j) { j["contentServerAddress"] = "https://c.quintavel.test/v2"; }),
         "scheme and host only"},
        {"trailing slash", edited([](Json &j) { j["webSiteAddress"] = "https://w.quintavel.test/"; }), "webSiteAddress"},
        {"plain http to a remote host", edited([](Json &j) { j["contentServerAddress"] = "http://c.quintavel.test"; }),
         "must be an https address"},
        {"not an address", edited([](Json &j) { j["privacyPage"] = "privacy"; }), "\"privacyPage\" is not a web address"},
        {"link base with a slash", edited([](Json &j) { j["testLinkBase"] = "https://admin.quintavel.test/admin/"; }),
         "testLinkBase"},
    };
    for (const auto &c : cases) {
        const QString path = write(c.text);
        QString error;
        EXPECT_FALSE(Settings::readFile(path, error).has_value()) << c.name;
        // The path must come first whatever the defect, so the reader knows which file to mend.
        EXPECT_TRUE(error.startsWith(QStringLiteral("Settings file ") + path + ": ")) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.problem))) << c.name << ": " << error.toStdString();
    }

    QString error;
    const QString missing = folder.filePath(QStringLiteral("absent.json"));
    EXPECT_FALSE(Settings::readFile(missing, error).has_value());
    // Compared whole, since a file that cannot be found has no field to report.
    EXPECT_EQ(error, QStringLiteral("Settings file ") + missing + QStringLiteral(": the file does not exist"));
}

TEST_F(SettingsFile, NeverQuotesAKeyInItsMessage)
{
    Json json = valid();
    // Three times nine characters plus four is 31, ending in punctuation, so the key is refused
    // and a message has to be produced.
    const std::string secret = "SECRETkeySECRETkeySECRETkeyXYZ!";
    json["payloadKeys"]["listening"] = secret;
    QString error;
    EXPECT_FALSE(Settings::readFile(write(QByteArray::fromStdString(json.dump())), error));
    // Looks for the first ten characters only, so a message quoting a shortened key fails too.
    EXPECT_FALSE(error.contains(QString::fromStdString(secret).left(10)));
}

TEST_F(SettingsFile, LoopbackServersMayUsePlainHttpAndItsWebSocket)
{
    Json json = valid();
    // The same http scheme is refused for a remote host in the table above; the loopback address
    // is the exception.
    json["contentServerAddress"] = "http://127.0.0.1:8089";
    QString error;
    auto settings = Settings::readFile(write(QByteArray::fromStdString(json.dump())), error);
    ASSERT_TRUE(settings) << error.toStdString();
    // http maps to ws, and the port is kept.
    EXPECT_EQ(settings->webSocketAddress(), QStringLiteral("ws://127.0.0.1:8089"));
}

// Where the file is looked for: a file named on the command line or in the environment
// is the only candidate; otherwise the learner's config folder, the system folder and the
// data folder, in that order, and the first that exists is read.
TEST_F(SettingsFile, IsLookedForOnTheCommandLineThenTheEnvironmentThenConfigSystemAndDataFolders)
{
    QTemporaryDir data;
    qunsetenv("QUINTAVEL_SETTINGS");
    // Makes the temporary folder the data folder, the last place searched.
    quintavel::core::Environment::set(data.path(), QString(), nullptr);
    // The tests' own config folder (test mode), never the learner's.
    const QString userFile = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                 .filePath(QStringLiteral("quintavel/settings.json"));
    // A file left by an earlier run would be found first and spoil the "none there" check.
    QFile::remove(userFile);
    const QString dataFile = data.filePath(QStringLiteral("settings.json"));

    // The list names candidates whether or not they exist: userFile has just been removed and is
    // still expected.
    EXPECT_EQ(Settings::searchList(), (QStringList{userFile, QStringLiteral("/etc/quintavel/settings.json"), dataFile}));
    EXPECT_EQ(Settings::searchList(QStringLiteral("/given.json")), QStringList{QStringLiteral("/given.json")});
    qputenv("QUINTAVEL_SETTINGS", "/from-env.json");
    EXPECT_EQ(Settings::searchList(), QStringList{QStringLiteral("/from-env.json")});
    // With both given, the command line wins over the variable.
    EXPECT_EQ(Settings::searchList(QStringLiteral("/given.json")), QStringList{QStringLiteral("/given.json")});
    qunsetenv("QUINTAVEL_SETTINGS");

    // None there: one message naming every place looked at.
    QString error;
    EXPECT_FALSE(Settings::load(error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("No settings file: looked for ") + userFile)) << error.toStdString();
    // The message opens with the first candidate and ends with the last, so it follows the search
    // order.
    EXPECT_TRUE(error.endsWith(dataFile)) << error.toStdString();

    // Creates the parent folders first, because opening a file for writing does not. A failed
    // ASSERT_TRUE leaves only this lambda, not the test.
    const auto place = [](const QString &path, const QString &address) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(TestSettings::fileText(address, ""));
    };
    place(dataFile, QStringLiteral("https://data.quintavel.test"));
    ASSERT_TRUE(Settings::load(error)) << error.toStdString();
    EXPECT_EQ(Settings::current().contentServerAddress, QStringLiteral("https://data.quintavel.test"));
    // The data file stays in place, so the next load has two candidates and must pick the earlier
    // one.
    place(userFile, QStringLiteral("https://user.quintavel.test"));
    ASSERT_TRUE(Settings::load(error)) << error.toStdString();
    EXPECT_EQ(Settings::current().contentServerAddress, QStringLiteral("https://user.quintavel.test"));

    // A named file that is missing is an error, not a reason to fall back.
    EXPECT_FALSE(Settings::load(error, data.filePath(QStringLiteral("absent.json"))));
    // userFile and dataFile both exist here, so falling back would have succeeded.
    EXPECT_TRUE(error.endsWith(QStringLiteral("the file does not exist"))) << error.toStdString();
    // This file lies outside the temporary folders, so nothing else deletes it, and later searches
    // would find it.
    QFile::remove(userFile);
}

} // namespace
