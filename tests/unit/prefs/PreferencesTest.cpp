// The preferences store and the records built from it: the user, the session token kept
// out of plain files, sign-out, and the stored test snapshot.
#include "FakeSecretStore.h"
#include "TestEnvironment.h"

#include "core/DebugLog.h"
#include "core/PreferencesFile.h"
#include "core/PreferencesStore.h"
#include "core/SharedPref.h"
#include "core/SignOut.h"
#include "core/UserModel.h"
#include "quintavel/api/ServiceNames.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quintavel::core;
namespace qt = quintavel::testing;

namespace {

// waitFor runs an event loop until the coroutine finishes, so test bodies can stay plain
// functions. T may be void, as in set(), because returning a void expression is allowed.
template <typename T>
T run(QCoro::Task<T> task)
{
    return QCoro::waitFor(task);
}

// A fresh store file and a fake credential store for each test.
class Preferences : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Built from dir, so it has to stay declared after it: members are initialised in declaration
    // order.
    QString file = dir.filePath(QStringLiteral("prefs.ini"));
    qt::FakeSecretStore secrets;
    QStringList log;
    std::unique_ptr<DebugLog::Listen> listen;

    void SetUp() override
    {
        // The store is reached through static calls, so every test has to point it at its own file
        // before the first read or write.
        PreferencesStore::setStorageFile(file);
        // The fake is a member of the fixture, so a test can look into secrets.values and
        // secrets.calls, or switch off its answers.
        qt::TestEnvironment::services().publish(QString::fromLatin1(quintavel::api::services::kSecretStore), &secrets);
        listen = std::make_unique<DebugLog::Listen>([this](const QString &line) { log << line; });
    }
    // The listener's lambda writes to log through this, so it is dropped while the fixture is
    // still whole.
    void TearDown() override { listen.reset(); }

    void set(const QString &key, const QString &value) { run(PreferencesStore::setString(key, value)); }
    std::optional<QString> get(const QString &key) { return run(PreferencesStore::getString(key)); }
    // Reads the disk directly, past the store. A file that cannot be opened gives empty bytes, so
    // a check that some text is absent would also pass with no file at all.
    QByteArray fileBytes()
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Preferences, UserModelReadsTheThreeKeysAndPrintsAbsentValuesAsNull)
{
    // With no key stored, loading must equal a default record, and absent values print as the word
    // null, not as empty text.
    UserModel empty = run(UserModel::loadFromPreferences());
    EXPECT_EQ(empty, UserModel{});
    EXPECT_EQ(empty.toString(), QStringLiteral("UserId: null, UserName: null, UserImage: null"));

    set(PrefKeys::userId, QStringLiteral("U123456"));
    set(PrefKeys::userName, QStringLiteral("สมชาย"));
    UserModel user = run(UserModel::loadFromPreferences());
    EXPECT_EQ(user.userId, QStringLiteral("U123456"));
    EXPECT_EQ(user.userName, QStringLiteral("สมชาย"));
    EXPECT_FALSE(user.userImage.has_value());
    EXPECT_EQ(user.toString(), QStringLiteral("UserId: U123456, UserName: สมชาย, UserImage: null"));
}

TEST_F(Preferences, TheSessionTokenGoesToTheCredentialStoreNeverToTheFile)
{
    set(PrefKeys::userId, QStringLiteral("U123456"));
    set(PrefKeys::userSession, QStringLiteral("secret-token-1"));
    // The fake's own map shows where the token went; get() alone would not tell the credential
    // store from the file.
    EXPECT_EQ(secrets.values.value(PrefKeys::userSession), QStringLiteral("secret-token-1"));
    EXPECT_EQ(get(PrefKeys::userSession), QStringLiteral("secret-token-1"));
    // Finding the user id shows that the file was written, which gives the two absence checks
    // below their meaning. Even the name of the session key must stay out of the file.
    EXPECT_TRUE(fileBytes().contains("U123456"));
    EXPECT_FALSE(fileBytes().contains("secret-token-1"));
    EXPECT_FALSE(fileBytes().contains("userSession"));
    for (const auto &line : log)
        EXPECT_FALSE(line.contains(QStringLiteral("secret-token-1")));
}

TEST_F(Preferences, WithoutACredentialStoreTheTokenLivesInMemoryForThisRunWithOneLogLine)
{
    // From here the fake acts as a credential store that does not answer. Two tokens are set, so
    // that the second has to replace the first in memory and the log limit is tried by more than
    // one write.
    secrets.answering = false;
    set(PrefKeys::userSession, QStringLiteral("memory-token"));
    set(PrefKeys::userSession, QStringLiteral("memory-token-2"));
    EXPECT_EQ(get(PrefKeys::userSession), QStringLiteral("memory-token-2"));
    // The first token is a prefix of the second, so this one search covers both; the same holds
    // for the log lines below.
    EXPECT_FALSE(fileBytes().contains("memory-token"));
    EXPECT_LE(log.size(), 1); // said at most once per run (another test may have said it)
    for (const auto &line : log)
        EXPECT_FALSE(line.contains(QStringLiteral("memory-token")));
    // Removal has to clear the copy in memory too, or a signed-out token would still be readable
    // in this run.
    run(PreferencesStore::remove(PrefKeys::userSession));
    EXPECT_FALSE(get(PrefKeys::userSession).has_value());
}

TEST_F(Preferences, SignOutRemovesExactlyTheFourUserKeysInOrder)
{
    // Four user keys and two test keys are filled in; the last two are the ones that must survive.
    for (const auto &key : {PrefKeys::userId, PrefKeys::userName, PrefKeys::userImage, PrefKeys::userSession,
                            PrefKeys::testId, PrefKeys::testCache})
        set(key, QStringLiteral("value of ") + key);
    // Forgets the calls made while filling the store, so that the list compared below holds just
    // those of the sign-out.
    secrets.calls.clear();

    // The token goes last, after the other three are gone from the file.
    QStringList plainKeysWhenSessionRemoved{"not called"};
    // Runs in the middle of the sign-out, at the moment the token is removed, and reads the file
    // as it then is. If that call never comes, the list keeps "not called" and the last comparison
    // fails.
    secrets.onCall = [&](const QString &call) {
        if (call == QStringLiteral("remove userSession"))
            plainKeysWhenSessionRemoved = PreferencesFile(file).read().keys();
    };
    run(SignOut::removeUserKeys());
    // Copied before the reads below, since looking up the token goes to the credential store as
    // well.
    const QStringList credentialCalls = secrets.calls;

    for (const auto &key : {PrefKeys::userId, PrefKeys::userName, PrefKeys::userImage, PrefKeys::userSession})
        EXPECT_FALSE(get(key).has_value()) << key.toStdString();
    EXPECT_EQ(get(PrefKeys::testId), QStringLiteral("value of testId"));
    EXPECT_EQ(get(PrefKeys::testCache), QStringLiteral("value of testCache"));
    EXPECT_EQ(credentialCalls, QStringList{QStringLiteral("remove userSession")});
    // Sorted because the order of the keys in the file is not what is tested here.
    plainKeysWhenSessionRemoved.sort();
    EXPECT_EQ(plainKeysWhenSessionRemoved, (QStringList{"testCache", "testId"}));
}

TEST_F(Preferences, SnapshotRoundTripsWithItsKeysInOrder)
{
    EXPECT_FALSE(run(SharedPref::read()).has_value()); // nothing stored: start fresh

    const auto cache = TestCache::snapshot(QStringLiteral("ETS 2024 Test 1"),
                                           nlohmann::ordered_json::parse(R"([{"title":"Question 1","choiceIndex":2}])"),
                                           nlohmann::ordered_json::parse(R"([{"title":"Question 1","score":1}])"),
                                           QStringLiteral("4321"));
    run(SharedPref::remove());
    run(SharedPref::save(cache));
    // Compared as text and not as parsed JSON, so a change in key order or spacing fails. The
    // caller gave no audioRemain: snapshot() filled in the zero duration, and its fourth argument
    // became timeRemain.
    EXPECT_EQ(get(PrefKeys::testCache),
              QStringLiteral(R"({"title":"ETS 2024 Test 1","realTestUserAnswer":[{"title":"Question 1","choiceIndex":2}],)"
                             R"("realTestUserScore":[{"title":"Question 1","score":1}],"audioRemain":"0:00:00.000000",)"
                             R"("timeRemain":"4321"})"));
    EXPECT_EQ(run(SharedPref::read()), cache);
    run(SharedPref::remove());
    EXPECT_FALSE(get(PrefKeys::testCache).has_value());
}

TEST_F(Preferences, ACorruptSnapshotReadsAsNoneWithOneLogLine)
{
    // Four kinds of damage: text that is not JSON, a title that is a number, answers that are an
    // object instead of a list, and a list where the record should be.
    for (const QString &stored : {QStringLiteral("{not json"), QStringLiteral(R"({"title":5})"),
                                 QStringLiteral(R"({"realTestUserAnswer":{"title":"Question 1"}})"),
                                 QStringLiteral(R"([1,2,3])")}) {
        log.clear();
        set(PrefKeys::testCache, stored);
        EXPECT_FALSE(run(SharedPref::read()).has_value()) << stored.toStdString();
        ASSERT_EQ(log.size(), 1) << stored.toStdString();
        EXPECT_TRUE(log.first().startsWith(QStringLiteral("Stored test snapshot ignored: ")));
    }
}

TEST_F(Preferences, EachWriteReplacesTheWholeFileAndLeavesNoTemporaryFileBehind)
{
    // Quotes, a line break, backslashes, braces and section marks would break a format that does
    // not escape its values, and the Thai text needs the encoding to hold.
    const QString awkward = QStringLiteral("สมชาย \"quoted\"\n{\"json\": [1, 2]}\\ = ; [section]");
    set(PrefKeys::userName, awkward);
    set(PrefKeys::testId, QStringLiteral("RC_Test_1"));
    // The third write has to drop the key from the file itself, which the key list below confirms.
    run(PreferencesStore::remove(PrefKeys::testId));
    EXPECT_EQ(get(PrefKeys::userName), awkward);
    EXPECT_FALSE(get(PrefKeys::testId).has_value());
    const auto values = PreferencesFile::parse(fileBytes());
    ASSERT_TRUE(values);
    EXPECT_EQ(values->keys(), QStringList{PrefKeys::userName});
    // The whole folder is listed, so a leftover temporary file or a copy set aside by mistake
    // would show up under any name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("prefs.ini")});
}

TEST_F(Preferences, AnUnreadableFileReadsAsAnEmptyStoreAndIsKeptAsideNotOverwritten)
{
    struct Case {
        const char *name;
        QByteArray content;
    };
    // The binary case gives its length because it begins with a zero byte; without it the text
    // would end there and repeat the empty case.
    const Case cases[] = {
        {"truncated", R"({"userId": "U123456", "testCache": "{\"ti)"},
        {"empty", ""},
        {"not an object", R"(["userId", "U123456"])"},
        {"a value that is not text", R"({"userId": 123456})"},
        {"binary", QByteArray("\x00\xff\xfe{", 4)},
    };
    for (const Case &c : cases) {
        log.clear();
        // Clears the copy kept by the previous round, so the one found below must come from this
        // round.
        QFile::remove(file + QStringLiteral(".unreadable"));
        {
            // The block closes the file before the store reads it, so that the bytes are surely on
            // disk.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.content);
        }
        EXPECT_FALSE(get(PrefKeys::userId).has_value()) << c.name;
        ASSERT_EQ(log.size(), 1) << c.name;
        EXPECT_TRUE(log.first().startsWith(QStringLiteral("Preferences file unreadable, starting empty: "))) << c.name;

        set(PrefKeys::testId, QStringLiteral("RC_Test_2"));
        EXPECT_EQ(get(PrefKeys::testId), QStringLiteral("RC_Test_2")) << c.name;
        QFile aside(file + QStringLiteral(".unreadable"));
        // The write above replaced the damaged file, so its old bytes must be found here
        // unchanged.
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(aside.readAll(), c.content) << c.name;
        // Still the one line from the first read: neither the write nor the later read reports the
        // damage again.
        EXPECT_EQ(log.size(), 1) << c.name;
    }
}

} // namespace
