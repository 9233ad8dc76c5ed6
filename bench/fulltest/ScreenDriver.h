#pragma once

// Waits for what the windows show and presses controls by their names, as a person (or
// the journeys' accessibility driver) does, from inside the program: every wait yields
// to the program's own event loop, and a press reaches a button as a queued click, the
// way an assistive technology's press action arrives.

#include "ShownWidgets.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <stdexcept>

class QAbstractButton;
class QWidget;

namespace quintavel::bench {

// A step of a drive that did not happen: what was looked for and what showed instead.
class DriveError : public std::runtime_error {
public:
    explicit DriveError(const QString &what);
};

class ScreenDriver {
public:
    using Seconds = std::chrono::seconds;
    using Milliseconds = std::chrono::milliseconds;

    // Every wait lasts `patience` times its timeout (a busy machine answers late).
    explicit ScreenDriver(double patience) : m_patience(patience) {}

    // The first showing widget of that name, once one shows.
    QCoro::Task<QWidget *> find(NameQuery query, Seconds timeout = Seconds(20)) const;
    // Returns once no showing widget has that name.
    QCoro::Task<> gone(NameQuery query, Seconds timeout = Seconds(20)) const;
    // Presses the first showing button of that name.
    QCoro::Task<> press(NameQuery query, Seconds timeout = Seconds(20)) const;
    // Presses the last showing button of that name: the one on the topmost screen or sheet.
    QCoro::Task<> pressTop(NameQuery query) const;

    // Clicks `button` from the event loop, as an assistive technology's action does.
    static void click(QAbstractButton *button);
    static QCoro::Task<> pause(Milliseconds time);

private:
    QCoro::Task<QWidget *> findAt(NameQuery query, Seconds timeout, bool last) const;
    static QAbstractButton *pressable(QWidget *widget, const NameQuery &query);

    double m_patience;
};

} // namespace quintavel::bench
