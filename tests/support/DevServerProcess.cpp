/*
 * Runs quintavel-devserver as a child process and deals with it through a settings file in a
 * temporary folder, its command line and first output line, and HTTP requests to its control
 * paths. Starting makes new keys and a new folder, and launching learns the port from which the
 * base address of later requests is built. Stopping ends only the process: folder, keys, port and
 * log stay, which is what a restart builds on. Calls block until they are done, and the HTTP and
 * phone calls run a local event loop meanwhile.
 */
#include "DevServerProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimer>

#include <nlohmann/json.hpp>

namespace quintavel::testing {

namespace {

// Used twice in launch, for the process to start and then for its port line, so a launch may take
// about 40 seconds before it fails.
constexpr int startTimeoutMs = 20000;

QByteArray randomText(const QByteArray &alphabet, int length)
{
    QByteArray text;
    // bounded(n) gives 0 to n - 1, which are the valid positions in the alphabet; the alphabet
    // must not be empty.
    for (int i = 0; i < length; ++i)
        text.append(alphabet.at(QRandomGenerator::system()->bounded(static_cast<int>(alphabet.size()))));
    return text;
}

QByteArray lettersAndDigits(int length)
{
    return randomText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", length);
}

QByteArray printable(int length)
{
    // Printable ASCII without the blank, so the key survives any text handling unchanged.
    QByteArray alphabet;
    // From '!' (33) to '~' (126) makes 94 characters. Quotes and the backslash are among them; the
    // JSON writer escapes these in the settings file.
    for (char c = '!'; c <= '~'; ++c)
        alphabet.append(c);
    return randomText(alphabet, length);
}

QString binDir()
{
    // The environment wins over the folder compiled in; a variable that is set but empty counts as
    // not set.
    const QByteArray fromEnvironment = qgetenv("QUINTAVEL_BIN_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(QUINTAVEL_BIN_DIR) : QString::fromLocal8Bit(fromEnvironment);
}

} // namespace

DevServerProcess::DevServerProcess() = default;

DevServerProcess::~DevServerProcess()
{
    stop();
}

QString DevServerProcess::programPath()
{
    return QDir(binDir()).filePath(QStringLiteral("quintavel-devserver"));
}

QUrl DevServerProcess::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

// Empty until start has made the temporary folder.
QString DevServerProcess::settingsPath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("settings.json")) : QString();
}

QString DevServerProcess::dataDir() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("data")) : QString();
}

bool DevServerProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

bool DevServerProcess::writeSettings()
{
    nlohmann::ordered_json settings;
    const std::string address = m_port ? baseUrl().toString().toStdString() : std::string("http://127.0.0.1:1");
    settings["contentServerAddress"] = address;
    settings["webSiteAddress"] = address;
    settings["testLinkBase"] = m_options.testLinkBase.toStdString();
    settings["articleSiteAddress"] = "https://article.quintavel.example";
    settings["chatLinks"] = {{"accessDialog", "https://chat.quintavel.example/a"},
                             {"meaningFailure", "https://chat.quintavel.example/b"},
                             {"settingsContact", "https://chat.quintavel.example/c"}};
    settings["translatorAddress"] = "https://translate.quintavel.example/";
    settings["termsPage"] = "https://www.quintavel.example/terms";
    settings["privacyPage"] = "https://www.quintavel.example/privacy";
    settings["courseCataloguePage"] = "https://www.quintavel.example/course";
    settings["vocabPdfPage"] = "https://www.quintavel.example/vocab-pdf";
    settings["payloadKeys"] = {{"testTitle", m_keys.testTitle.toStdString()},
                               {"listening", m_keys.listening.toStdString()},
                               {"reading", m_keys.reading.toStdString()},
                               {"quizTitle", m_keys.quizTitle.toStdString()},
                               {"finishedQuiz", m_keys.finishedQuiz.toStdString()}};
    QFile file(settingsPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = QStringLiteral("cannot write %1").arg(settingsPath());
        return false;
    }
    file.write(QByteArray::fromStdString(settings.dump(2)));
    return true;
}

bool DevServerProcess::start(const Options &options)
{
    // An earlier server has to end before its temporary folder is removed, which happens when
    // m_dir is replaced below.
    stop();
    m_options = options;
    if (m_options.contentDir.isEmpty())
        m_options.contentDir = QStringLiteral(QUINTAVEL_SOURCE_DIR "/devserver/content");
    if (m_options.mediaDir.isEmpty())
        m_options.mediaDir = QDir(binDir()).filePath(QStringLiteral("../devserver-media"));
    // The values go to the fields by position: the 24 printable characters are testTitle, so
    // reordering Keys means reordering this line.
    m_keys = Keys{printable(24), lettersAndDigits(32), lettersAndDigits(32), lettersAndDigits(32), lettersAndDigits(32)};
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("cannot make a temporary folder");
        return false;
    }
    // Forgets the port of an earlier start. The settings file must exist before the launch,
    // because the server is given its path.
    m_port = 0;
    if (!writeSettings() || !launch(0))
        return false;
    // Now that the port is known, the app reading the same file finds this server.
    return writeSettings();
}

bool DevServerProcess::restart()
{
    if (!m_dir) {
        m_error = QStringLiteral("the server was never started");
        return false;
    }
    // Asking for the same port keeps the address in the settings file true, so the file is not
    // written again and an app that has loaded it still finds the server.
    const quint16 port = m_port;
    stop();
    return launch(port);
}

bool DevServerProcess::launch(quint16 port)
{
    // Both callers run stop first, so no earlier process is held here.
    m_process = std::make_unique<QProcess>();
    QStringList arguments{QStringLiteral("--port"), QString::number(port), QStringLiteral("--data"), dataDir(),
                          QStringLiteral("--settings"), settingsPath(), QStringLiteral("--content"), m_options.contentDir,
                          QStringLiteral("--media"), m_options.mediaDir};
    // Each rule gets a flag of its own: two rules give "--fault A --fault B".
    for (const QString &fault : m_options.faults)
        arguments << QStringLiteral("--fault") << fault;
    if (m_options.sessionLifetimeSeconds > 0)
        arguments << QStringLiteral("--session-lifetime") << QString::number(m_options.sessionLifetimeSeconds);
    m_process->start(programPath(), arguments);
    if (!m_process->waitForStarted(startTimeoutMs)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(programPath(), m_process->errorString());
        return false;
    }
    // The first line of standard output is "listening on PORT".
    QByteArray output;
    const QDeadlineTimer deadline(startTimeoutMs);
    // The line may arrive in pieces, so output is gathered until a newline. Waiting in steps of
    // 100 ms lets the loop also notice the deadline or a process that has exited.
    while (!output.contains('\n') && !deadline.hasExpired() && m_process->state() == QProcess::Running) {
        m_process->waitForReadyRead(100);
        output += m_process->readAllStandardOutput();
    }
    m_log += m_process->readAllStandardError();
    // Without a newline indexOf gives -1 and left(-1) is empty, so a line cut short counts as a
    // failed start.
    const QByteArray line = output.left(output.indexOf('\n')).trimmed();
    if (!line.startsWith("listening on ")) {
        // A server that is giving up gets a second to finish, so that its last error output still
        // reaches the message.
        m_process->waitForFinished(1000);
        m_log += m_process->readAllStandardError();
        m_error = QStringLiteral("the dev server did not start: %1").arg(QString::fromUtf8(m_log.trimmed()));
        stop();
        return false;
    }
    // "listening on " is 13 characters long, so "listening on 45123" leaves "45123". Text that is
    // not a number becomes 0, which the return below reports as failure.
    m_port = static_cast<quint16>(line.mid(13).toUInt());
    return m_port != 0;
}

void DevServerProcess::stop()
{
    // With no process there is nothing to end, so stop may be called at any time and more than
    // once.
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        // The server is asked to end first and killed only after 5 seconds; with the wait after
        // the kill this takes about 7 seconds at most.
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    // Unread error output goes away with the QProcess, so it is collected before the reset; log()
    // can then still return it.
    m_log += m_process->readAllStandardError();
    m_process.reset();
}

QByteArray DevServerProcess::log()
{
    // Reading takes the output out of the process, so each call appends only what is new to m_log.
    if (m_process)
        m_log += m_process->readAllStandardError();
    return m_log;
}

// Turns Qt's asynchronous request into a blocking one. When no HTTP answer comes, the status
// attribute is unset and *status becomes 0, so callers need only compare it with 200.
QByteArray DevServerProcess::request(const QByteArray &method, const QString &path, const QByteArray &body, int *status)
{
    QNetworkAccessManager network;
    QUrl address = baseUrl();
    address.setPath(path);
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait after 10 seconds, so a server that hangs cannot hang the test.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    delete reply;
    return answer;
}

bool DevServerProcess::setFault(const QString &path, const QString &mode, int times)
{
    nlohmann::ordered_json rule{{"path", path.toStdString()}, {"mode", mode.toStdString()}};
    // The default of -1 is not sent: a rule without "times" stays until it is removed.
    if (times != -1)
        rule["times"] = times;
    int status = 0;
    const QByteArray answer = request("POST", QStringLiteral("/__control/fault"), QByteArray::fromStdString(rule.dump()), &status);
    // The server's answer to a refused rule is what errorString() then returns.
    if (status != 200)
        m_error = QString::fromUtf8(answer);
    return status == 200;
}

bool DevServerProcess::clearFaults()
{
    int status = 0;
    request("POST", QStringLiteral("/__control/faults/clear"), {}, &status);
    return status == 200;
}

bool DevServerProcess::goDown(int ms)
{
    int status = 0;
    request("POST", QStringLiteral("/__control/down"), QByteArray::fromStdString(nlohmann::ordered_json{{"ms", ms}}.dump()),
            &status);
    return status == 200;
}

QString DevServerProcess::newestRoom()
{
    int status = 0;
    const QByteArray answer = request("GET", QStringLiteral("/__control/rooms/newest"), {}, &status);
    // The last argument turns exceptions off: a body that is not JSON gives a discarded value,
    // which is no object and so ends in the empty result below.
    const auto room = nlohmann::json::parse(answer.constBegin(), answer.constEnd(), nullptr, false);
    if (status != 200 || !room.is_object() || !room.contains("roomId") || !room["roomId"].is_string())
        return {};
    return QString::fromStdString(room["roomId"].get<std::string>());
}

int DevServerProcess::signInWithPhone(const QString &userId, const QString &userName, const QString &userImage,
                                      const QString &roomId, int waitSeconds)
{
    QStringList arguments{QStringLiteral("phone"), QStringLiteral("--server"), baseUrl().toString(), QStringLiteral("--user"),
                          userId, QStringLiteral("--name"), userName, QStringLiteral("--image"), userImage,
                          QStringLiteral("--wait"), QString::number(waitSeconds)};
    if (!roomId.isEmpty())
        arguments << QStringLiteral("--room") << roomId;
    // The phone runs while this process's event loop keeps serving the app's sockets.
    QProcess phone;
    phone.start(programPath(), arguments);
    QEventLoop loop;
    QObject::connect(&phone, &QProcess::finished, &loop, &QEventLoop::quit);
    // The phone gets 20 seconds beyond its own waiting time: the default of 5 gives 25000 ms.
    QTimer::singleShot((waitSeconds + 20) * 1000, &loop, &QEventLoop::quit);
    if (phone.state() != QProcess::NotRunning)
        loop.exec();
    if (phone.state() != QProcess::NotRunning) {
        phone.kill();
        phone.waitForFinished(2000);
        m_error = QStringLiteral("the phone simulator did not finish");
        return -1;
    }
    // Replaces any earlier error, also after a success, with what the phone wrote on standard
    // error.
    m_error = QString::fromUtf8(phone.readAllStandardError()).trimmed();
    // An exit code means something only after a normal exit, so a crash gives -1, as the timeout
    // does.
    return phone.exitStatus() == QProcess::NormalExit ? phone.exitCode() : -1;
}

} // namespace quintavel::testing
