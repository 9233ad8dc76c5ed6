#pragma once

// What the window shows when the program cannot start for want of its settings (no file
// where it looked, or one it cannot use): what is missing, the places it looked, and how
// to name a file. Closing it ends the program with the command line's exit code, 2, as a
// wrong --settings does, so a launcher or a script still sees the failure.

#include <QWidget>

namespace quintavel::entry {

class SettingsMissingPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kExitCode = 2;

    // `problem`: the settings loader's line; `searched`: the files looked for, in order.
    SettingsMissingPage(const QString &problem, const QStringList &searched, QWidget *parent = nullptr);
};

} // namespace quintavel::entry
