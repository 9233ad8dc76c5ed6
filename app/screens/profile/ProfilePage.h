#pragma once

#include <QWidget>

namespace quintavel::screens {

// The Profile tab: the signed-in learner as the preferences store holds them.
class ProfilePage : public QWidget {
    Q_OBJECT
public:
    explicit ProfilePage(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
