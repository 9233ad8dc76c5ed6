// The program's command line: what each form asks for, what reaches the app, and the
// forms that are refused (the program then prints the usage and exits with 2).
#include "CommandLine.h"

#include <gtest/gtest.h>

using quintavel::host::CommandLine;
using Action = CommandLine::Action;

namespace {

// Decodes the literals as UTF-8, so that the Thai file name below reaches the parser intact.
QStringList words(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *word : list)
        result << QString::fromUtf8(word);
    return result;
}

TEST(CommandLine, ReadsEachFormItAccepts)
{
    // Each row holds the arguments without the program name, then the expected action, settings
    // file and words left for the app. --help wins although --version comes first, and "--" itself
    // is dropped while the word after it is passed on, even one that looks like an option.
    const struct {
        QStringList arguments;
        Action action;
        QString settingsFile;
        QStringList appArguments;
    } cases[] = {
        {{}, Action::Run, {}, {}},
        {words({"--help"}), Action::Help, {}, {}},
        {words({"-h"}), Action::Help, {}, {}},
        {words({"--version"}), Action::Version, {}, {}},
        {words({"--version", "--help"}), Action::Help, {}, {}},
        {words({"--settings", "/etc/q/s.json"}), Action::Run, QStringLiteral("/etc/q/s.json"), {}},
        {words({"--settings=ที่ตั้ง.json"}), Action::Run, QStringLiteral("ที่ตั้ง.json"), {}},
        {words({"word", "--settings", "a.json"}), Action::Run, QStringLiteral("a.json"), words({"word"})},
        // Qt's own options stay for the application object, with their values: a session
        // manager's restart with -session, and the double-dash forms Qt takes too.
        {words({"-platform", "offscreen", "-reverse", "--settings", "b.json"}), Action::Run, QStringLiteral("b.json"), {}},
        {words({"-session", "10d1e2f3_1700000000_1", "-name", "q"}), Action::Run, {}, {}},
        {words({"--platform", "xcb", "--style", "Fusion", "-nograb"}), Action::Run, {}, {}},
        {words({"--", "--not-an-option"}), Action::Run, {}, words({"--not-an-option"})},
    };
    for (const auto &c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        // The joined arguments name the failing row in the test's output.
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.settingsFile, c.settingsFile) << shown;
        EXPECT_EQ(line.appArguments, c.appArguments) << shown;
        // Checked for every accepted form, so a row cannot pass with the right action and a
        // leftover error.
        EXPECT_TRUE(line.error.isEmpty()) << shown;
    }
}

// One bad option makes the whole line invalid: "--help --bogus" yields the error, not the help.
// "--settings=" with nothing after the sign counts as a missing file, just like the bare option.
TEST(CommandLine, RefusesUnknownOptionsAndASettingsOptionWithoutAFile)
{
    const struct {
        QStringList arguments;
        const char *error;
    } cases[] = {
        {words({"--fullscreen"}), "unknown option --fullscreen"},
        {words({"-x"}), "unknown option -x"},
        {words({"--help", "--bogus"}), "unknown option --bogus"},
        {words({"--settings"}), "--settings needs a file"},
        {words({"--settings="}), "--settings needs a file"},
        {words({"-session"}), "-session needs a value"},
    };
    for (const auto &c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        EXPECT_EQ(line.action, Action::Invalid) << c.error;
        EXPECT_EQ(line.error, QString::fromUtf8(c.error));
    }
    // Only the first line of the usage is fixed here; the text below it can change without failing
    // the test.
    EXPECT_TRUE(CommandLine::usage().startsWith(QStringLiteral("Usage: quintavel [--settings FILE]\n")));
}

} // namespace
