// The Linux host: owns the process, the top-level window and the event loop, and
// starts the engine with the app from the data/ folder beside the executable.
#include "AppWindow.h"

#include "quintavel/engine/EngineProject.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("quintavel");
    QApplication::setOrganizationName("Quintavel");

    auto project = quintavel::engine::EngineProject::fromDataFolder(QApplication::applicationDirPath());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst(); // the program path
    project.entryArguments = arguments;

    quintavel::host::AppWindow window(project);
    if (!window.create(QStringLiteral("quintavel"), QPoint(10, 10), QSize(1280, 720))) {
        QTextStream(stderr) << "quintavel: " << window.errorString() << '\n';
        return 1;
    }
    QObject::connect(&application, &QApplication::lastWindowClosed, &application, &QApplication::quit);
    return application.exec();
}
