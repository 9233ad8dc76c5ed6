// The Linux host: owns the process, the top-level window and the event loop, and
// starts the engine with the app from its data folder.
#include "AppWindow.h"
#include "CommandLine.h"
#include "SingleInstance.h"

#include "quintavel/engine/EngineProject.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <malloc.h>

namespace {

using quintavel::host::CommandLine;

// The data folder is found relative to this program: data/ beside it in a build tree,
// the installed folder (QUINTAVEL_INSTALLED_DATA, relative to bin/) in a package.
QString dataFolderFor(const QString &executableDir)
{
    const QDir here(executableDir);
    if (QFileInfo::exists(here.filePath(QStringLiteral("data/app.so"))))
        return QStringLiteral("data");
    return QStringLiteral(QUINTAVEL_INSTALLED_DATA);
}

// A --settings file that cannot be read stops here, before any window, with one line.
QString settingsFileProblem(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("the file does not exist");
    if (!file.isFile())
        return QStringLiteral("it is not a file");
    if (!file.isReadable())
        return QStringLiteral("the file cannot be read");
    return {};
}

QStringList rawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine command = CommandLine::parse(rawArguments(argc, argv));
    switch (command.action) {
    case CommandLine::Action::Help:
        QTextStream(stdout) << CommandLine::usage();
        return 0;
    case CommandLine::Action::Version:
        QTextStream(stdout) << "quintavel " << QUINTAVEL_VERSION << '\n';
        return 0;
    case CommandLine::Action::Invalid:
        QTextStream(stderr) << "quintavel: " << command.error << "\n\n" << CommandLine::usage();
        return quintavel::host::kUsageExitCode;
    case CommandLine::Action::Run:
        break;
    }

    QStringList entryArguments;
    if (!command.settingsFile.isEmpty()) {
        const QString problem = settingsFileProblem(command.settingsFile);
        if (!problem.isEmpty()) {
            QTextStream(stderr) << "quintavel: settings file " << QDir::toNativeSeparators(command.settingsFile)
                                << ": " << problem << '\n';
            return quintavel::host::kUsageExitCode;
        }
        entryArguments << QStringLiteral("--settings") << QFileInfo(command.settingsFile).absoluteFilePath();
    }
    entryArguments << command.appArguments;

    // Blocks of 128 KiB and more (decoded pictures, a page's buffers) go back to the system
    // when freed. By default glibc raises that limit to the largest block freed so far, so
    // after the first picture every later one comes from the heap, which keeps the memory
    // once a page is let go.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    QApplication application(argc, argv);
    QApplication::setApplicationName("quintavel");
    QApplication::setOrganizationName("Quintavel");
    QApplication::setApplicationVersion(QStringLiteral(QUINTAVEL_VERSION));
    // The desktop entry's name, so a Wayland compositor groups the window with its menu entry.
    QApplication::setDesktopFileName(QStringLiteral(QUINTAVEL_DESKTOP_ID));

    // One program per user: a second start brings the first one's window to the front.
    quintavel::host::SingleInstance instance;
    switch (instance.claim()) {
    case quintavel::host::SingleInstance::Role::first:
        break;
    case quintavel::host::SingleInstance::Role::second:
        QTextStream(stdout) << "quintavel: already running; its window was brought to the front\n";
        return 0;
    case quintavel::host::SingleInstance::Role::unreachable:
        QTextStream(stderr) << "quintavel: another start of quintavel holds the lock but does not answer\n";
        return 1;
    }

    const QString executableDir = QApplication::applicationDirPath();
    auto project = quintavel::engine::EngineProject::fromDataFolder(executableDir, dataFolderFor(executableDir));
    project.entryArguments = entryArguments;

    quintavel::host::AppWindow window(project);
    // Opening fails at once, or later once the app is loaded after the first frame.
    const auto reportFailure = [&window] { QTextStream(stderr) << "quintavel: " << window.errorString() << '\n'; };
    QObject::connect(&window, &quintavel::host::AppWindow::failed, &application, [reportFailure] {
        reportFailure();
        QCoreApplication::exit(1);
    });
    // The app's own title from the first frame on, so the title bar never changes.
    if (!window.open(QStringLiteral("Quintavel"), QPoint(10, 10), QSize(1280, 720))) {
        reportFailure();
        return 1;
    }
    QObject::connect(&instance, &quintavel::host::SingleInstance::raiseRequested, &window, [&window] {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.show();
        window.raise();
        window.activateWindow();
        QTextStream(stdout) << "quintavel: a second start brought this window to the front\n";
    });
    QObject::connect(&application, &QApplication::lastWindowClosed, &application, &QApplication::quit);
    bool shown = false;
    QObject::connect(&window, &quintavel::host::AppWindow::appShown, [&shown] { shown = true; });
    const int code = application.exec();
    // An app whose entry operation failed is ended by the engine, with code 1.
    if (code != 0 && !shown && window.errorString().isEmpty())
        QTextStream(stderr) << "quintavel: the app did not start\n";
    return code;
}
