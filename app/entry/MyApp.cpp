#include "entry/MyApp.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::entry {

MyApp::MyApp(QWidget *parent) : QWidget(parent)
{
    setObjectName("MyApp");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Quintavel โทอิค"), this));
}

} // namespace quintavel::entry
