// One window of the program's size with one line of text, shown at once: what any Qt
// Widgets program pays to reach its first frame on this machine.
#include "FirstFrameStamp.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quintavel-bench-floor"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("quintavel-bench-floor"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Quintavel"), &window), 0, Qt::AlignCenter);
    window.setGeometry(10, 10, 1280, 720);
    quintavel::host::stampFirstFrame(&window);
    window.show();
    return application.exec();
}
