/*
 * Sorts the words after the program path into the host's own options, Qt's options and words for
 * the app. parse() walks the list once from left to right and fills one CommandLine as it goes;
 * the first wrong word ends the walk with Action::Invalid. Qt's options are matched by whole word
 * against two fixed lists, which differ in whether a value follows.
 */
#include "CommandLine.h"

namespace quintavel::host {

namespace {

// Qt's own options, which the application object reads and takes out of the command
// line: passed over here (with their value) so they keep working. A session manager
// restarts a program with "-session ID"; Qt takes "--platform" as "-platform".
const QStringList &qtOptionsWithValue()
{
    static const QStringList options{QStringLiteral("-platform"), QStringLiteral("-platformpluginpath"),
                                     QStringLiteral("-platformtheme"), QStringLiteral("-display"),
                                     QStringLiteral("-style"), QStringLiteral("-stylesheet"),
                                     QStringLiteral("-name"), QStringLiteral("-title"),
                                     QStringLiteral("-geometry"), QStringLiteral("-qwindowgeometry"),
                                     QStringLiteral("-qwindowtitle"), QStringLiteral("-qwindowicon"),
                                     QStringLiteral("-plugin"), QStringLiteral("-session")};
    return options;
}

const QStringList &qtFlags()
{
    static const QStringList flags{QStringLiteral("-reverse"), QStringLiteral("-nograb"), QStringLiteral("-dograb"),
                                   QStringLiteral("-sync"), QStringLiteral("-widgetcount")};
    return flags;
}

// "--platform" as Qt reads it: "-platform".
QString asQtOption(const QString &word)
{
    // One dash is dropped, so "--style" becomes "-style"; "-style" and plain words come back
    // unchanged.
    return word.startsWith(QLatin1String("--")) ? word.mid(1) : word;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    // Returns a copy of the line, so settings and app words gathered before the error stay in it.
    const auto invalid = [&line](const QString &error) {
        line.action = Action::Invalid;
        line.error = error;
        return line;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &word = arguments.at(i);
        // What follows goes to the app unread, even "--help"; the "--" itself is dropped.
        if (word == QLatin1String("--")) {
            line.appArguments << arguments.mid(i + 1);
            break;
        }
        if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            line.action = Action::Help;
        } else if (word == QLatin1String("--version")) {
            // Help wins in either order: "--version --help" and "--help --version" both end as
            // Help. The walk goes on, so a wrong word later still gives Invalid.
            if (line.action != Action::Help)
                line.action = Action::Version;
        } else if (word == QLatin1String("--settings") || word.startsWith(QLatin1String("--settings="))) {
            QString file;
            if (word == QLatin1String("--settings")) {
                if (i + 1 >= arguments.size())
                    return invalid(QStringLiteral("--settings needs a file"));
                // The next word is the file whatever it looks like, and the step keeps the loop
                // from reading it again as an option.
                file = arguments.at(++i);
            } else {
                file = word.mid(QStringLiteral("--settings=").size());
            }
            if (file.isEmpty())
                return invalid(QStringLiteral("--settings needs a file"));
            // Given twice, the last file wins.
            line.settingsFile = file;
        } else if (qtOptionsWithValue().contains(asQtOption(word))) {
            if (i + 1 >= arguments.size())
                return invalid(QStringLiteral("%1 needs a value").arg(word));
            // Without this step, "-platform offscreen" would leave "offscreen" among the app's
            // words.
            ++i;
        } else if (qtFlags().contains(asQtOption(word))) {
            continue;
        } else if (word.startsWith(QLatin1Char('-')) && word.size() > 1) {
            // A lone "-" has size 1, so it passes this test and goes to the app.
            return invalid(QStringLiteral("unknown option %1").arg(word));
        } else {
            // Any other word: the app's to read.
            line.appArguments << word;
        }
    }
    return line;
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: quintavel [--settings FILE]\n"
        "\n"
        "Quintavel: TOEIC practice tests, quizzes and vocabulary for Thai-speaking learners.\n"
        "\n"
        "Options:\n"
        "  --settings FILE  read the deployment settings from FILE\n"
        "  --version        print the version and exit\n"
        "  -h, --help       print this help and exit\n"
        "\n"
        "Without --settings the settings file is the first of: $QUINTAVEL_SETTINGS,\n"
        "$XDG_CONFIG_HOME/quintavel/settings.json (~/.config/quintavel/settings.json),\n"
        "/etc/quintavel/settings.json, and settings.json in the program's data folder.\n"
        "Qt's own options (-platform NAME, -session ID, -style NAME, ...) are taken too.\n");
}

} // namespace quintavel::host
