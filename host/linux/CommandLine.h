#pragma once

#include <QString>
#include <QStringList>

namespace quintavel::host {

// What the learner (or the desktop entry) asked of the program on its command line.
// Read before any window exists, so --help and --version work without a display.
struct CommandLine {
    enum class Action { Run, Help, Version, Invalid };

    Action action = Action::Run;
    QString settingsFile;       // --settings FILE, as given; empty when not given
    QStringList appArguments;   // what the app receives: the other words, in order
    QString error;              // for Invalid: one line naming the problem

    // `arguments` without the program path. Qt's own options (-platform X, -style X,
    // -reverse, ...) are passed over: the application object reads them.
    static CommandLine parse(const QStringList &arguments);
    static QString usage();
};

// The exit code of a wrong command line or an unusable --settings file.
inline constexpr int kUsageExitCode = 2;

} // namespace quintavel::host
