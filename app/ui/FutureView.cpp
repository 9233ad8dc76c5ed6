/*
 * Swaps one child widget for another as a request moves from waiting to content or error. The
 * three show methods all go through replace(), which keeps the current widget and the state in
 * step; for content and errors the signal follows once the new widget is in place.
 */
#include "ui/FutureView.h"

#include "ui/Icon.h"
#include "ui/Spinner.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::ui {

QWidget *makeErrorView(const QString &error, QWidget *parent)
{
    auto *view = new QWidget(parent);
    view->setObjectName(QStringLiteral("errorView"));
    auto *layout = new QVBoxLayout(view);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(Spacing::s);
    layout->addWidget(new IconLabel(QStringLiteral("alert-circle"), Colors::error, 60, view), 0, Qt::AlignHCenter);
    auto *text = new QLabel(QStringLiteral("Error: ") + error, view);
    text->setObjectName(QStringLiteral("errorText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    Theme::apply(text, TextRole::BodyMedium);
    layout->addWidget(text);
    return view;
}

FutureView::FutureView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("futureView"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

// The old widget is hidden at once but deleted later, from the event loop, because this call may
// come from one of its own signals. Pass a new widget each time, as the current one would be
// scheduled for deletion. Null just empties the view.
void FutureView::replace(QWidget *widget, State state)
{
    if (m_current) {
        m_current->hide();
        m_current->deleteLater();
    }
    m_current = widget;
    m_state = state;
    if (widget) {
        widget->setParent(this);
        m_layout->addWidget(widget);
        widget->show();
    }
}

void FutureView::showWaiting()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("waitingView"));
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(new Spinner(box, m_spinnerDiameter), 0, Qt::AlignCenter);
    replace(box, State::Waiting);
}

void FutureView::showError(const QString &error)
{
    replace(makeErrorView(error), State::Error);
    emit errorShown(QStringLiteral("Error: ") + error);
}

void FutureView::showContent(QWidget *content)
{
    replace(content, State::Content);
    emit contentShown(content);
}

} // namespace quintavel::ui
