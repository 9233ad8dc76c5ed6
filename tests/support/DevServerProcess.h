#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace quintavel::testing {

// The real dev server for tests that cross the network: writes a settings file with
// fresh payload keys, starts the built quintavel-devserver on a free loopback port with
// a temporary data folder, and stops it when the object goes.
//
//     DevServerProcess server;
//     ASSERT_TRUE(server.start()) << server.errorString();
//     qputenv("QUINTAVEL_SETTINGS", server.settingsPath().toUtf8());
//     server.setFault("/v2/test-and-quiz/quiz/*", "status:500");
//     server.signInWithPhone("user-123456", "Somchai", "http://127.0.0.1/p.png");
class DevServerProcess {
public:
    struct Keys {
        QByteArray testTitle;    // 24 printable ASCII characters (AES-192)
        QByteArray listening;    // 32 letters and digits (AES-256), as the other three
        QByteArray reading;
        QByteArray quizTitle;
        QByteArray finishedQuiz;
    };

    struct Options {
        QStringList faults;              // "PATH=MODE" rules set from the start
        QString contentDir;              // default: the source tree's demo content
        QString mediaDir;                // default: the build's generated media
        int sessionLifetimeSeconds = 0;  // 0: the server's default
        QString testLinkBase = QStringLiteral("https://admin.quintavel.example/admin");
    };

    DevServerProcess();
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess &) = delete;
    DevServerProcess &operator=(const DevServerProcess &) = delete;

    bool start(const Options &options);
    bool start() { return start(Options()); }
    // Stops and starts again on the same port with the same data, settings and keys.
    bool restart();
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    QUrl baseUrl() const; // http://127.0.0.1:PORT, the content server and the web site API alike
    QString settingsPath() const;
    QString dataDir() const;
    const Keys &keys() const { return m_keys; }
    QString testLinkBase() const { return m_options.testLinkBase; }
    QString errorString() const { return m_error; }
    // What the server logged on standard error so far (one line per request).
    QByteArray log();

    // Fault control through the server's loopback control endpoint. `mode` is
    // "status:CODE", "html-200", "hang", "reset", "applied-reset", "slow[:MS]" or "none"; a path ending in
    // "*" is a prefix. `times` limits the fault to that many requests (-1: until removed).
    bool setFault(const QString &path, const QString &mode, int times = -1);
    bool clearFaults();
    // The whole server goes down for `ms`: connections are refused, open ones dropped.
    bool goDown(int ms);
    // The room id of the newest open sign-in room, or an empty text.
    QString newestRoom();
    // Runs "quintavel-devserver phone" and returns its exit status (0: signed in).
    int signInWithPhone(const QString &userId, const QString &userName, const QString &userImage,
                        const QString &roomId = {}, int waitSeconds = 5);

    static QString programPath();

private:
    bool launch(quint16 port);
    bool writeSettings();
    QByteArray request(const QByteArray &method, const QString &path, const QByteArray &body, int *status);

    Options m_options;
    Keys m_keys;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QByteArray m_log;
    QString m_error;
};

} // namespace quintavel::testing
