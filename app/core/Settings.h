#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quintavel::core {

// The deployment settings: server addresses, web pages, chat links, the test link
// base and the five payload keys. Read once at start from the first settings file of
// searchList() (format: docs/settings.md).
class Settings {
public:
    struct ChatLinks {
        QString accessDialog;    // the chat button of the access dialog
        QString meaningFailure;  // the contact button of the word-meaning failure dialog
        QString settingsContact; // the contact entry of the settings page
    };
    struct PayloadKeys {
        QString testTitle;    // 24 printable ASCII characters: AES-192
        QString listening;    // 32 letters and digits: AES-256
        QString reading;
        QString quizTitle;
        QString finishedQuiz;
    };

    QString contentServerAddress; // scheme and host, no trailing slash
    QString webSiteAddress;
    QString testLinkBase;         // begins every test and quiz link
    QString articleSiteAddress;
    ChatLinks chatLinks;
    QString translatorAddress;
    QString termsPage;
    QString privacyPage;
    QString courseCataloguePage;
    QString vocabPdfPage;
    PayloadKeys payloadKeys;

    // The sign-in WebSocket on the content server's host: "https" becomes "wss",
    // "http" (a loopback development server) becomes "ws".
    QString webSocketAddress() const;

    // The files looked for, in order: the file the command line named (alone, when
    // given), else the one QUINTAVEL_SETTINGS names (alone, when set), else the
    // learner's config folder, the system folder and the program's data folder.
    static QStringList searchList(const QString &commandLineFile = {});
    // The first file of searchList() that exists; empty when none does.
    static QString filePath(const QString &commandLineFile = {});

    // Reads and checks a settings file. On failure returns nothing and sets `error` to
    // one sentence naming the file and the problem (never a key's value).
    static std::optional<Settings> readFile(const QString &path, QString &error);
    // Reads and checks settings JSON text; `error` names the problem only.
    static std::optional<Settings> fromJsonText(const QByteArray &text, QString &error);

    // Reads filePath() into the settings the app uses. False, with `error` set, when
    // no file is found or the file is malformed.
    static bool load(QString &error, const QString &commandLineFile = {});

    // The settings in use. Before a successful load or set they are empty.
    static const Settings &current();
    static void setCurrent(const Settings &settings);
};

} // namespace quintavel::core
