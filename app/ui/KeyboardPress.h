#pragma once

// Enter presses the focused button, as space does. Qt buttons answer only space outside a
// dialog, and a learner who moves with Tab expects Enter to press what is focused.

#include <QObject>

class QApplication;

namespace quintavel::ui {

class KeyboardPress : public QObject {
    Q_OBJECT
public:
    // Watches every key press of the application; once per application.
    static void install(QApplication &app);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace quintavel::ui
