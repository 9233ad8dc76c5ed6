#pragma once

// Shows the result of a request: a centred spinner while the task runs, then the
// content built from its result, or an error view (red icon and "Error: " followed by the
// error) if the task throws. The result reaches the view only while the view lives and
// only for the latest task watched, so a closed screen is never touched.

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <type_traits>

class QVBoxLayout;

namespace quintavel::ui {

namespace detail {
// What builds the content from a task's result, as a std::function: the frame of
// FutureView::run would otherwise hold the caller's lambda, a type without linkage, which
// GCC's -Wsubobject-linkage rejects when several source files compile as one unit.
template <typename T>
struct ContentBuilder {
    using type = std::function<QWidget *(T)>;
};
template <>
struct ContentBuilder<void> {
    using type = std::function<QWidget *()>;
};
} // namespace detail

class FutureView : public QWidget {
    Q_OBJECT
public:
    enum class State { Idle, Waiting, Error, Content };

    explicit FutureView(QWidget *parent = nullptr);

    // `build` turns the task's result into the content widget: QWidget *(T) for a
    // task of T, QWidget *() for a task of void.
    template <typename T, typename Build>
    void watch(QCoro::Task<T> task, Build build)
    {
        showWaiting();
        run<T>(std::move(task), QPointer<FutureView>(this), ++m_ticket,
               typename detail::ContentBuilder<T>::type(std::move(build)));
    }

    void showWaiting();
    // The waiting spinner's size (36 by default).
    void setSpinnerDiameter(int diameter) { m_spinnerDiameter = diameter; }
    void showError(const QString &error);
    void showContent(QWidget *content);

    State state() const { return m_state; }
    QWidget *current() const { return m_current; }

signals:
    void contentShown(QWidget *content);
    void errorShown(const QString &text);

private:
    template <typename T>
    static QCoro::Task<void> run(QCoro::Task<T> task, QPointer<FutureView> self, quint64 ticket,
                                 typename detail::ContentBuilder<T>::type build)
    {
        QString error;
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                if (self && self->m_ticket == ticket)
                    self->showContent(build());
            } else {
                T value = co_await std::move(task);
                if (self && self->m_ticket == ticket)
                    self->showContent(build(std::move(value)));
            }
            co_return;
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("unknown error");
        }
        if (self && self->m_ticket == ticket)
            self->showError(error);
    }

    void replace(QWidget *widget, State state);

    QVBoxLayout *m_layout;
    QPointer<QWidget> m_current;
    State m_state = State::Idle;
    quint64 m_ticket = 0;
    int m_spinnerDiameter = 36;
};

// The error view of a failed request: a red error icon and "Error: <error>".
QWidget *makeErrorView(const QString &error, QWidget *parent = nullptr);

} // namespace quintavel::ui
