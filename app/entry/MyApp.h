#pragma once

#include <QWidget>

namespace quintavel::entry {

// The root of the app: the theme and the navigation stack whose home is the tab bar page.
class MyApp : public QWidget {
    Q_OBJECT
public:
    explicit MyApp(QWidget *parent = nullptr);
};

} // namespace quintavel::entry
