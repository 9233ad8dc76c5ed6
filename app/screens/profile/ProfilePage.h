#pragma once

#include <QWidget>

namespace quintavel::screens {

// The Profile tab.
class ProfilePage : public QWidget {
    Q_OBJECT
public:
    explicit ProfilePage(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
