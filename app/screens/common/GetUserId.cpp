/*
 * Chooses between a page and the sign-in request according to the preferences store. Each show
 * event starts a new read, and its answer switches a stacked layout to the matching widget. Both
 * widgets are made on first need and then reused, so going back and forth keeps the page's state.
 * Reads can overlap, so they are numbered.
 */
#include "screens/common/GetUserId.h"

#include "core/PreferencesStore.h"
#include "screens/login/LoginRequest.h"
#include "ui/Spinner.h"

#include <QCoro/QCoroTask>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

// Reads the stored user id and hands over whether there is one, while the gate lives.
QCoro::Task<void> readUserId(QPointer<GetUserId> gate, std::function<void(bool)> deliver)
{
    const auto userId = co_await core::PreferencesStore::getString(core::PrefKeys::userId);
    // Must be tested before delivering, because the callback captures the gate as a raw pointer.
    if (gate)
        deliver(userId.has_value());
}

} // namespace

GetUserId::GetUserId(PageBuilder child, QWidget *parent) : QWidget(parent), m_build(std::move(child))
{
    setObjectName(QStringLiteral("getUserId"));
    m_stack = new QStackedLayout(this);
    m_waiting = new QWidget(this);
    m_waiting->setObjectName(QStringLiteral("gateWaiting"));
    auto *layout = new QVBoxLayout(m_waiting);
    layout->addWidget(new ui::Spinner(m_waiting), 0, Qt::AlignCenter);
    m_stack->addWidget(m_waiting);
}

QWidget *GetUserId::current() const
{
    return m_stack->currentWidget();
}

void GetUserId::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void GetUserId::refresh()
{
    // The spinner is for the time before either widget exists; on later reads the one already
    // showing stays up, which avoids a flicker.
    if (!m_child && !m_loginRequest)
        m_stack->setCurrentWidget(m_waiting);
    // If the gate is shown again while read 1 is pending, m_reads becomes 2 and the answer to read
    // 1 no longer matches, whichever finishes first.
    const quint64 read = ++m_reads;
    readUserId(QPointer<GetUserId>(this), [this, read](bool stored) {
        // Only the latest read decides what shows.
        if (read == m_reads)
            showUserId(stored);
    });
}

void GetUserId::showUserId(bool stored)
{
    if (stored) {
        // A guarded pointer turns null if the page is deleted elsewhere, and the page is then
        // built again.
        if (!m_child) {
            m_child = m_build();
            m_stack->addWidget(m_child);
        }
        m_stack->setCurrentWidget(m_child);
    } else {
        if (!m_loginRequest) {
            m_loginRequest = new LoginRequest(this);
            m_stack->addWidget(m_loginRequest);
        }
        m_stack->setCurrentWidget(m_loginRequest);
    }
}

} // namespace quintavel::screens
