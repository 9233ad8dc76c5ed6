/*
 * Finds, reads and validates the program's settings, then keeps them in one process-wide object.
 * load chooses a file through searchList and filePath, readFile passes its bytes to fromJsonText,
 * and parse fills and checks a new Settings. Within parse a failure travels as an exception; from
 * fromJsonText outward it is an empty optional or false, with error set. The default search
 * includes the data folder, so Environment::set must run before load.
 */
#include "core/Settings.h"

#include "core/Environment.h"
#include "core/models/JsonFields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QStandardPaths>
#include <QUrl>

namespace quintavel::core {

namespace {

// Holds default-constructed settings until load or setCurrent assigns to it. current() returns a
// reference to this same object, so a later load also changes what holders of that reference see.
Settings &currentSettings()
{
    static Settings settings;
    return settings;
}

// Carries a validation message out of the nested helpers to fromJsonText, which turns it into the
// error text.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The path argument is only a prefix for messages: with "chatLinks." a missing key is reported as
// "chatLinks.accessDialog". Empty text passes here and is refused later by checkAddress or
// checkKey.
QString readText(const Json &object, const char *key, const QString &path)
{
    const auto it = object.find(key);
    if (it == object.end())
        throw SettingsError(QStringLiteral("\"%1%2\" is missing").arg(path, QString::fromUtf8(key)));
    if (!it->is_string())
        throw SettingsError(QStringLiteral("\"%1%2\" must be text").arg(path, QString::fromUtf8(key)));
    return json_fields::toQString(it->get_ref<const std::string &>());
}

// The result refers into the given object, which must outlive it.
const Json &readObject(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end())
        throw SettingsError(QStringLiteral("\"%1\" is missing").arg(QString::fromUtf8(key)));
    if (!it->is_object())
        throw SettingsError(QStringLiteral("\"%1\" must be an object").arg(QString::fromUtf8(key)));
    return *it;
}

bool isLoopback(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// An absolute web address. Plain http is accepted only for a server on this machine:
// every remote address is HTTPS, so the peer is always verified.
void checkAddress(const QString &name, const QString &value, bool hostOnly)
{
    // Strict mode refuses malformed text that the default mode would repair. The host test also
    // catches an address without a scheme: "example.com" parses as a path and leaves the host
    // empty.
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        throw SettingsError(QStringLiteral("\"%1\" is not a web address").arg(name));
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && isLoopback(url.host())))
        throw SettingsError(QStringLiteral("\"%1\" must be an https address (http only for a loopback host)").arg(name));
    if (hostOnly && (!url.path().isEmpty() || url.hasQuery() || url.hasFragment()))
        throw SettingsError(QStringLiteral("\"%1\" must be a scheme and host only, without path or trailing slash").arg(name));
    if (value.endsWith(QLatin1Char('/')) && hostOnly)
        throw SettingsError(QStringLiteral("\"%1\" must not end with a slash").arg(name));
}

// The printable flag picks both the alphabet and the length: 24 characters from '!' to '~', which
// leaves out the space, or 32 letters and digits. As only ASCII passes, the number of characters
// equals the number of UTF-8 bytes.
void checkKey(const QString &name, const QString &key, bool printable)
{
    const auto allowed = [printable](QChar c) {
        const ushort u = c.unicode();
        if (printable)
            return u >= 0x21 && u <= 0x7e; // letters, digits and punctuation
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    };
    const int length = printable ? 24 : 32;
    bool ok = key.size() == length;
    for (QChar c : key)
        ok = ok && allowed(c);
    // The message names the key but not its value, which keeps the value out of any log that shows
    // the error.
    if (!ok)
        throw SettingsError(printable
                                ? QStringLiteral("\"payloadKeys.%1\" must be 24 printable ASCII characters").arg(name)
                                : QStringLiteral("\"payloadKeys.%1\" must be 32 ASCII letters and digits").arg(name));
}

// Reads all fields before checking the first one, so a missing field is reported ahead of a
// malformed one. The first failure throws, and the partly filled result is discarded.
Settings parse(const Json &json)
{
    if (!json.is_object())
        throw SettingsError(QStringLiteral("the file must hold one JSON object"));
    Settings s;
    s.contentServerAddress = readText(json, "contentServerAddress", {});
    s.webSiteAddress = readText(json, "webSiteAddress", {});
    s.testLinkBase = readText(json, "testLinkBase", {});
    s.articleSiteAddress = readText(json, "articleSiteAddress", {});
    const Json &chat = readObject(json, "chatLinks");
    const QString chatPath = QStringLiteral("chatLinks.");
    s.chatLinks.accessDialog = readText(chat, "accessDialog", chatPath);
    s.chatLinks.meaningFailure = readText(chat, "meaningFailure", chatPath);
    s.chatLinks.settingsContact = readText(chat, "settingsContact", chatPath);
    s.translatorAddress = readText(json, "translatorAddress", {});
    s.termsPage = readText(json, "termsPage", {});
    s.privacyPage = readText(json, "privacyPage", {});
    s.courseCataloguePage = readText(json, "courseCataloguePage", {});
    s.vocabPdfPage = readText(json, "vocabPdfPage", {});
    const Json &keys = readObject(json, "payloadKeys");
    const QString keyPath = QStringLiteral("payloadKeys.");
    s.payloadKeys.testTitle = readText(keys, "testTitle", keyPath);
    s.payloadKeys.listening = readText(keys, "listening", keyPath);
    s.payloadKeys.reading = readText(keys, "reading", keyPath);
    s.payloadKeys.quizTitle = readText(keys, "quizTitle", keyPath);
    s.payloadKeys.finishedQuiz = readText(keys, "finishedQuiz", keyPath);

    // webSocketAddress swaps the scheme of this address and keeps the rest, so a path allowed here
    // would end up in the socket address too.
    checkAddress(QStringLiteral("contentServerAddress"), s.contentServerAddress, true);
    checkAddress(QStringLiteral("webSiteAddress"), s.webSiteAddress, true);
    // This base may contain a path, so hostOnly is off and the trailing slash needs the separate
    // test below.
    checkAddress(QStringLiteral("testLinkBase"), s.testLinkBase, false);
    if (s.testLinkBase.endsWith(QLatin1Char('/')))
        throw SettingsError(QStringLiteral("\"testLinkBase\" must not end with a slash"));
    checkAddress(QStringLiteral("articleSiteAddress"), s.articleSiteAddress, false);
    checkAddress(QStringLiteral("chatLinks.accessDialog"), s.chatLinks.accessDialog, false);
    checkAddress(QStringLiteral("chatLinks.meaningFailure"), s.chatLinks.meaningFailure, false);
    checkAddress(QStringLiteral("chatLinks.settingsContact"), s.chatLinks.settingsContact, false);
    checkAddress(QStringLiteral("translatorAddress"), s.translatorAddress, false);
    checkAddress(QStringLiteral("termsPage"), s.termsPage, false);
    checkAddress(QStringLiteral("privacyPage"), s.privacyPage, false);
    checkAddress(QStringLiteral("courseCataloguePage"), s.courseCataloguePage, false);
    checkAddress(QStringLiteral("vocabPdfPage"), s.vocabPdfPage, false);

    checkKey(QStringLiteral("testTitle"), s.payloadKeys.testTitle, true);
    checkKey(QStringLiteral("listening"), s.payloadKeys.listening, false);
    checkKey(QStringLiteral("reading"), s.payloadKeys.reading, false);
    checkKey(QStringLiteral("quizTitle"), s.payloadKeys.quizTitle, false);
    checkKey(QStringLiteral("finishedQuiz"), s.payloadKeys.finishedQuiz, false);
    return s;
}

} // namespace

QString Settings::webSocketAddress() const
{
    QString address = contentServerAddress;
    if (address.startsWith(QLatin1String("https://")))
        return QStringLiteral("wss://") + address.mid(8);
    if (address.startsWith(QLatin1String("http://")))
        return QStringLiteral("ws://") + address.mid(7);
    return address;
}

QStringList Settings::searchList(const QString &commandLineFile)
{
    // A file named on purpose is the only one: falling back to another would start the
    // program against servers the learner did not choose.
    if (!commandLineFile.isEmpty())
        return {commandLineFile};
    // A file named by the environment variable is likewise the only candidate, but it gives way to
    // the command line.
    const QString fromEnvironment = qEnvironmentVariable("QUINTAVEL_SETTINGS");
    if (!fromEnvironment.isEmpty())
        return {fromEnvironment};
    const QString name = QStringLiteral("settings.json");
    const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The order is the priority, since filePath takes the first file that exists: the user's own
    // file, then the system-wide one, then the one in the data folder.
    QStringList list;
    if (!userConfig.isEmpty())
        list << QDir(userConfig).filePath(QStringLiteral("quintavel/") + name);
    list << QStringLiteral("/etc/quintavel/") + name;
    list << QDir(Environment::dataPath()).filePath(name);
    return list;
}

QString Settings::filePath(const QString &commandLineFile)
{
    // Tests for existence only. An existing file that turns out to be invalid is reported by load,
    // not passed over for the next candidate.
    for (const QString &path : searchList(commandLineFile)) {
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

std::optional<Settings> Settings::fromJsonText(const QByteArray &text, QString &error)
{
    // The last argument turns parser exceptions off, so bad syntax yields a discarded value
    // instead of a throw.
    const Json json = Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    if (json.is_discarded()) {
        error = QStringLiteral("it is not valid JSON");
        return std::nullopt;
    }
    // Whatever the checks throw becomes error text here, so callers deal only with the optional.
    try {
        return parse(json);
    } catch (const std::exception &e) {
        error = QString::fromStdString(e.what());
        return std::nullopt;
    }
}

std::optional<Settings> Settings::readFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.exists()) {
        error = QStringLiteral("Settings file %1: the file does not exist").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Settings file %1: cannot be read (%2)").arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    QString problem;
    auto settings = fromJsonText(file.readAll(), problem);
    // Adds the path, because fromJsonText knows only the content and its message alone would not
    // tell which file was refused.
    if (!settings)
        error = QStringLiteral("Settings file %1: %2").arg(QDir::toNativeSeparators(path), problem);
    return settings;
}

bool Settings::load(QString &error, const QString &commandLineFile)
{
    const QStringList candidates = searchList(commandLineFile);
    const QString path = filePath(commandLineFile);
    // The default search yields at least two candidates, so a single one means a file named on
    // purpose. That case goes on to readFile, whose message says that this very file does not
    // exist.
    if (path.isEmpty() && candidates.size() > 1) {
        QStringList shown;
        for (const QString &candidate : candidates)
            shown << QDir::toNativeSeparators(candidate);
        error = QStringLiteral("No settings file: looked for %1").arg(shown.join(QStringLiteral(", ")));
        return false;
    }
    auto settings = readFile(path.isEmpty() ? candidates.constFirst() : path, error);
    if (!settings)
        return false;
    // Reached only after a complete and valid read, so a failed load leaves the settings in use as
    // they were.
    currentSettings() = std::move(*settings);
    return true;
}

const Settings &Settings::current()
{
    return currentSettings();
}

void Settings::setCurrent(const Settings &settings)
{
    // Copies the values without the checks that parse makes, so the caller answers for their form.
    currentSettings() = settings;
}

} // namespace quintavel::core
