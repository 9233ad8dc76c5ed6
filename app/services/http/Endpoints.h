#pragma once

#include <QString>
#include <QUrl>
#include <vector>

namespace quintavel::services {

// Every request of the content server and of the web site API.
enum class Endpoint {
    // content server
    login,                 // 1  session token for the signed-in user
    verifySession,         // 2  session check
    testTitle,             // 3  catalogue; the path ends in "Listening" or "Reading"
    listeningTest,         // 4
    readingTest,           // 5
    quizTitle,             // 6
    listeningQuiz,         // 7
    readingQuiz,           // 8
    saveAnswer,            // 9
    getAnswer,             // 10
    deleteAnswer,          // 11
    getAllFinishedQuizzes, // 12
    deleteQuiz,            // 13
    saveQuizFromTest,      // 14
    getAllQuizFromTest,    // 15
    deleteQuizFromTest,    // 16
    saveFavAnswer,         // 17
    getFavAnswer,          // 18
    deleteFavAnswer,       // 19
    getAllFavAnswers,      // 20
    favAnswerDetail,       // 21
    // web site API
    getMeaning,            // 22
    getSaveWord,           // 23
    saveWord,              // 24
    deleteWord,            // 25
    toeicVocab,            // 26 (TOEIC catalogue)
    oxfordVocab,           // 26 (Oxford catalogue)
    getVocab,              // 27
    course,                // 28
    courseVdo,             // 29
};

enum class Server { content, webSite };

// The one log line a failed call writes.
enum class FailureLog {
    errorPrefix,  // "error " + the error
    clientLabel,  // "HttpJsonClient error" + the error, no separator (web site API)
    errorOnly,    // the error alone (sign-in)
    none,         // nothing (favourite save, get, delete, list)
};

// Where one request value comes from.
enum class ValueFrom {
    caller,           // an argument of the service function
    stored,           // a preference, as stored: JSON null when absent
    storedAsText,     // a preference turned into text: the text "null" when absent
};

struct RequestKey {
    const char *name;
    ValueFrom from = ValueFrom::caller;
    QString preference;          // the preference key for stored values
    bool removeBlanks = false;   // part labels go to the server without blanks
    const char *wrapIn = nullptr; // the value is sent as {wrapIn: value}
};

struct EndpointRule {
    Endpoint endpoint;
    int number;       // the request's number in the server documentation
    Server server;
    const char *path; // appended to the server address (a path suffix may follow)
    std::vector<RequestKey> keys; // in wire order
    FailureLog log;
};

// The table of all endpoints: paths, request keys in order, value sources, log forms.
class Endpoints {
public:
    static const EndpointRule &rule(Endpoint endpoint);
    static const std::vector<EndpointRule> &all();

    // Server address from the settings + path + suffix.
    static QUrl url(Endpoint endpoint, const QString &pathSuffix = {});

    // Writes the endpoint's failure line for `error` (nothing for FailureLog::none).
    static void logFailure(Endpoint endpoint, const QString &error);
    // The line that logFailure writes, or an empty text for FailureLog::none.
    static QString failureLine(Endpoint endpoint, const QString &error);
};

} // namespace quintavel::services
