#pragma once

#include <QString>

#include <optional>

#include <nlohmann/json.hpp>

class QSqlQuery;

namespace quintavel::devserver {

// Everything the server keeps for learners, in one SQLite file in the data directory:
// sessions, answer records (tests and quizzes), quiz-from-test records, favourites and
// saved words. Every statement is parameterised.
class RecordStore {
public:
    using json = nlohmann::ordered_json;

    RecordStore();
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    bool open(const QString &dataDir, QString *error);

    // Sessions. Only a hash of each token is kept.
    // A fresh random token, or `fixedToken` when one is given.
    QString createSession(const QString &userId, const QString &displayName, qint64 lifetimeMs,
                          const QString &fixedToken = {});
    bool isLiveSession(const QString &userId, const QString &token);

    // Answer records of tests and of quizzes, filed by test id, user id and part.
    struct Attempt {
        json answer;
        json score;
        json timeUse;
    };
    std::optional<qint64> saveAnswer(const QString &testId, const QString &userId, const QString &part, const Attempt &attempt);
    json answerRecords(const QString &testId, const QString &userId, const QString &part);
    int deleteAnswer(const QString &testId, const QString &userId, const QString &part, qint64 timestamp);
    // Finished quizzes of one part: [{"id": quiz id, "data": {"timestamp": [records]}}], oldest quiz first.
    json finishedQuizzes(const QString &userId, const QString &part);
    int deleteQuizAnswers(const QString &testId, const QString &userId, const QString &part);

    // Sections of a test taken as quizzes, filed by test id, user id and section key.
    std::optional<qint64> saveQuizFromTest(const QString &testId, const QString &userId, const QString &quizTitle,
                                           const Attempt &attempt);
    json quizFromTestRecords(const QString &testId, const QString &userId);
    int deleteQuizFromTest(const QString &testId, const QString &userId, const QString &quizTitle);

    // Favourite questions, grouped per test or quiz.
    bool saveFavourite(const QString &userId, const QString &part, const QString &testId, const QString &questionTitle,
                       const QString &displayTitle);
    bool isFavourite(const QString &userId, const QString &part, const QString &testId, const QString &questionTitle);
    int deleteFavourite(const QString &userId, const QString &part, const QString &testId, const QString &questionTitle);
    // [{"docid", "data": {"displayTitle": [{"displayTitle"}], "favAnswer": [{"questionTitle"}]}}]
    json favouriteGroups(const QString &userId, const QString &part);

    // Saved words.
    bool saveWord(const QString &userId, const QString &word, const QString &displayName, const QString &picture);
    int deleteWord(const QString &userId, const QString &word);
    QStringList savedWords(const QString &userId);

private:
    qint64 nextTimestamp();
    json groupAttempts(QSqlQuery &query, int groupColumn);

    QString m_connection;
    qint64 m_lastTimestamp = 0;
};

} // namespace quintavel::devserver
