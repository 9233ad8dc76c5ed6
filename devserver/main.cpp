// quintavel-devserver: the local content server, web site API and sign-in rooms, and
// (as "quintavel-devserver phone ...") a phone that signs a learner into a room.
#include "src/DevServer.h"
#include "src/PhoneSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

namespace {

using quintavel::devserver::DevServer;
using quintavel::devserver::PhoneSimulator;

// Returns the exit status, so a caller can report a problem and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "quintavel-devserver: %s\n", message.toUtf8().constData());
    return 2;
}

// The demo content and the made media: share/quintavel-devserver/ beside bin/, in an
// installed tree and (through links made by the build) in a build tree alike.
QString sharedFolder(const QString &name)
{
    // Built from the program's own folder, so the working directory does not matter. The ".."
    // stays in the path: a program in /opt/q/bin gets
    // /opt/q/bin/../share/quintavel-devserver/content.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/quintavel-devserver/") + name);
}

// The settings file when --settings is not given: $QUINTAVEL_SETTINGS, else the first
// that exists of the learner's config file, the system one and data/settings.json beside
// this program, as the app looks for them.
QString defaultSettingsFile()
{
    // A value from the environment is taken as it stands, without a look at whether the file
    // exists; an empty variable counts as unset.
    if (!qEnvironmentVariableIsEmpty("QUINTAVEL_SETTINGS"))
        return qEnvironmentVariable("QUINTAVEL_SETTINGS");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/settings.json"));
    // The order is the priority: the loop below stops at the first file that exists.
    const QStringList candidates{
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("quintavel/settings.json")),
        QStringLiteral("/etc/quintavel/settings.json"), beside};
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    // With no candidate on disk the last one is returned all the same, so the caller gets a path
    // in every case, but must allow for a file that is not there.
    return beside;
}

// Parses the phone's own options and hands them to PhoneSimulator::run, whose result becomes the
// exit status. The list must still start with the program's name, which the parser skips, and must
// no longer hold the word "phone".
int runPhone(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Signs a learner into a sign-in room, as the phone app does."));
    parser.addHelpOption();
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("The dev server, e.g. http://127.0.0.1:8089."),
                                    QStringLiteral("URL"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("The learner's user id."), QStringLiteral("ID"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("The learner's name."), QStringLiteral("NAME"));
    const QCommandLineOption image(QStringLiteral("image"), QStringLiteral("Address of the learner's picture."),
                                   QStringLiteral("URL"));
    const QCommandLineOption room(QStringLiteral("room"), QStringLiteral("The room id (default: the newest open room)."),
                                  QStringLiteral("ROOM"));
    const QCommandLineOption wait(QStringLiteral("wait"), QStringLiteral("Seconds to wait for a room to open (default 0)."),
                                  QStringLiteral("SECONDS"), QStringLiteral("0"));
    parser.addOptions({server, user, name, image, room, wait});
    // On --help or an unknown option this call ends the program itself, so the checks below run
    // only for a command line that parsed.
    parser.process(arguments);
    // The parser has no notion of a required option, so presence is tested by hand. Each of these
    // options has a single name, which makes names().first() the one to show in the message.
    for (const auto &required : {server, user, name, image}) {
        if (!parser.isSet(required))
            return fail(QStringLiteral("phone needs --%1").arg(required.names().first()));
    }
    PhoneSimulator::Options options;
    options.server = QUrl(parser.value(server));
    // The host is tested as well because QUrl accepts addresses without one: "localhost:8089" is
    // valid, but is read as the scheme "localhost" with the path "8089".
    if (!options.server.isValid() || options.server.host().isEmpty())
        return fail(QStringLiteral("--server must be an address such as http://127.0.0.1:8089"));
    options.userId = parser.value(user);
    options.userName = parser.value(name);
    options.userImage = parser.value(image);
    options.roomId = parser.value(room);
    options.waitSeconds = parser.value(wait).toInt();
    return PhoneSimulator::run(options);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // AppDataLocation, the default data folder further down, is derived from this name, so the
    // name must be set before that folder is asked for.
    QCoreApplication::setApplicationName(QStringLiteral("quintavel-devserver"));
    const QStringList arguments = QCoreApplication::arguments();
    // The phone mode is chosen before the server's parser exists, since that parser does not know
    // options such as --user and would end the program on them. The word counts only as the first
    // argument.
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("phone")) {
        QStringList phoneArguments = arguments;
        // From "quintavel-devserver phone --user 7" this leaves "quintavel-devserver --user 7",
        // the form a parser expects.
        phoneArguments.removeAt(1);
        return runPhone(phoneArguments);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local content server, web site API and sign-in rooms on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port; 0 picks a free one (default 0)."),
                                  QStringLiteral("PORT"), QStringLiteral("0"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Folder for the database (default: ~/.local/share/quintavel-devserver)."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Settings file shared with the app (default: $QUINTAVEL_SETTINGS, else "
                                                     "the first of ~/.config/quintavel/settings.json, "
                                                     "/etc/quintavel/settings.json and data/settings.json "
                                                     "beside this program)."),
                                      QStringLiteral("FILE"));
    // The default is worked out here, from the program's folder, so the application object must
    // already exist.
    const QCommandLineOption content(QStringLiteral("content"), QStringLiteral("Demo content folder."), QStringLiteral("DIR"),
                                     sharedFolder(QStringLiteral("content")));
    const QCommandLineOption media(QStringLiteral("media"), QStringLiteral("Generated media folder."), QStringLiteral("DIR"),
                                   sharedFolder(QStringLiteral("media")));
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("PATH=MODE (PATH may end in *; MODE status:CODE, html-200, hang, reset, applied-reset, "
                                                  "slow[:MS]); may be repeated."),
                                   QStringLiteral("RULE"));
    // The default of 604800 seconds is seven days.
    const QCommandLineOption lifetime(QStringLiteral("session-lifetime"), QStringLiteral("Seconds a session stays valid."),
                                      QStringLiteral("SECONDS"), QStringLiteral("604800"));
    const QCommandLineOption autoSignIn(QStringLiteral("auto-sign-in"),
                                        QStringLiteral("Sign the demo learner into every sign-in room a desktop opens, "
                                                       "as the phone would (for ./run.sh)."));
    const QCommandLineOption sessionToken(QStringLiteral("session-token"),
                                          QStringLiteral("Issue this session token at every sign-in, so a test can look "
                                                         "for it (default: a fresh random token each time)."),
                                          QStringLiteral("TOKEN"));
    parser.addOptions({port, data, settings, content, media, fault, lifetime, autoSignIn, sessionToken});
    parser.process(application);

    DevServer::Options options;
    bool portOk = false;
    // toUInt clears the flag for a negative number or for text that is no number. The upper bound
    // is needed because the cast below would wrap: 65536 would turn into 0, which asks for a free
    // port.
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535)
        return fail(QStringLiteral("--port must be a number from 0 to 65535"));
    options.port = static_cast<quint16>(portNumber);
    options.dataDir = parser.isSet(data) ? parser.value(data)
                                         : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The search for a settings file runs only when the option is absent, so an explicit path
    // overrides the environment variable too.
    options.settingsPath = parser.isSet(settings) ? parser.value(settings) : defaultSettingsFile();
    options.contentDir = parser.value(content);
    options.mediaDir = parser.value(media);
    // values keeps every --fault given, where value would return just the last one.
    options.faults = parser.values(fault);
    bool lifetimeOk = false;
    // A failed conversion yields 0, which the test for negative numbers would let through, so the
    // flag is checked as well. The option is in seconds and the server takes milliseconds: 604800
    // becomes 604800000.
    options.sessionLifetimeMs = parser.value(lifetime).toLongLong(&lifetimeOk) * 1000;
    if (!lifetimeOk || options.sessionLifetimeMs < 0)
        return fail(QStringLiteral("--session-lifetime must be a number of seconds"));
    options.fixedSessionToken = parser.value(sessionToken);

    options.autoSignIn = parser.isSet(autoSignIn);

    // Lives on main's stack, and so until the event loop has returned.
    DevServer server;
    QString error;
    // A failed start leaves before anything is written to standard output, so a script waiting for
    // the port line sees the output end instead of a wrong port.
    if (!server.start(options, &error))
        return fail(error);
    // The first line of standard output is for scripts and tests that started us with port 0.
    std::fprintf(stdout, "listening on %u\n", static_cast<unsigned>(server.port()));
    // Standard output to a pipe is buffered in blocks. Without the flush the line could stay in
    // the buffer while the event loop runs, and a reader would wait for a port that is already
    // open.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
