#pragma once

// A screen with a top bar (close button, title) over a body. Areas whose screen is not
// built yet open this with the entry's title; real screens may use it as their frame.

#include <QWidget>

namespace quintavel::ui {

class TopBar;

class PlainScreen : public QWidget {
    Q_OBJECT
public:
    // `body` may be null (an empty page); the screen takes ownership.
    explicit PlainScreen(const QString &title, QWidget *body = nullptr, QWidget *parent = nullptr);
    TopBar *topBar() const { return m_bar; }
    QWidget *body() const { return m_body; }
    void setBody(QWidget *body);

private:
    TopBar *m_bar;
    QWidget *m_body = nullptr;
};

} // namespace quintavel::ui
