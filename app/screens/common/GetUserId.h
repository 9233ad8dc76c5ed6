#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QStackedLayout;

namespace quintavel::screens {

// The signed-in gate of a page: shows the page when a user id is stored (of any
// length) and the not-signed-in screen in its place when none is. The store is read
// each time the gate is shown, with a spinner while it is read.
class GetUserId : public QWidget {
    Q_OBJECT
public:
    using PageBuilder = std::function<QWidget *()>;

    // The page is built the first time a stored user id is found.
    explicit GetUserId(PageBuilder child, QWidget *parent = nullptr);

    // The widget on show now: the spinner, the page or the not-signed-in screen.
    QWidget *current() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void showUserId(bool stored);

    PageBuilder m_build;
    QStackedLayout *m_stack;
    QWidget *m_waiting;
    QPointer<QWidget> m_child;
    QPointer<QWidget> m_loginRequest;
    quint64 m_reads = 0;
};

} // namespace quintavel::screens
