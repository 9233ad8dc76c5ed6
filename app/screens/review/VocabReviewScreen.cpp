#include "screens/review/VocabReviewScreen.h"

#include "screens/review/ReviewPane.h"
#include "screens/review/ReviewStatsView.h"
#include "state/Providers.h"
#include "state/ReviewDeck.h"
#include "state/ReviewSession.h"
#include "state/VocabMeaningProvider.h"
#include "ui/KeyActions.h"
#include "ui/MessageBar.h"
#include "ui/TabRow.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace quintavel::screens {

using Grade = state::ReviewSession::Grade;

namespace {
state::ReviewDeck &deck() { return state::Providers::get<state::ReviewDeck>(); }
} // namespace

VocabReviewScreen::VocabReviewScreen(QWidget *parent)
    : ui::PlainScreen(title, nullptr, parent), m_session(new state::ReviewSession(deck(), this)),
      m_tabs(new ui::TabRow({QStringLiteral("ทบทวน"), QStringLiteral("สถิติ")})), m_panes(new QStackedWidget),
      m_pane(new ReviewPane(*m_session)), m_stats(new ReviewStatsView(*m_session))
{
    setObjectName(QStringLiteral("VocabReviewScreen"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(ui::Spacing::l, ui::Spacing::m, ui::Spacing::l, ui::Spacing::m);
    column->setSpacing(ui::Spacing::m);
    column->addWidget(m_tabs);
    m_panes->addWidget(m_pane);
    m_panes->addWidget(m_stats);
    column->addWidget(m_panes, 1);
    setBody(body);
    connect(m_tabs, &ui::TabRow::currentChanged, this, &VocabReviewScreen::showTab);
    // Cards made elsewhere (the saved words arriving) may bring a card to an empty pane.
    connect(&deck(), &state::ReviewDeck::changed, m_session, &state::ReviewSession::refresh);
    // The page check may find the file damaged after the screen opened: the fresh file's
    // cards, and the learner told.
    connect(&deck(), &state::ReviewDeck::changed, this, [this] {
        if (!m_session->started() || !deck().takeSetAsideNotice())
            return;
        m_setAsideNotice = true;
        start();
    });
    addKeys();
    start();
}

VocabReviewScreen::~VocabReviewScreen() = default;

QCoro::Task<void> VocabReviewScreen::start()
{
    QPointer<VocabReviewScreen> self(this);
    const bool started = co_await m_session->start();
    if (!self || !started)
        co_return;
    // Told once the screen stands in its window (the message bar belongs to the window).
    m_setAsideNotice = deck().takeSetAsideNotice() || m_setAsideNotice;
    if (isVisible())
        tellSetAside();
    // The saved words bring their cards in step when they arrive (ReviewDeck follows them).
    state::Providers::get<state::VocabMeaningProvider>().getSaveWord();
}

void VocabReviewScreen::tellSetAside()
{
    if (std::exchange(m_setAsideNotice, false))
        ui::MessageBar::show(this, setAsideText);
}

void VocabReviewScreen::showEvent(QShowEvent *event)
{
    ui::PlainScreen::showEvent(event);
    QTimer::singleShot(0, this, &VocabReviewScreen::tellSetAside);
    // The keys work at once: the pane holds the focus until the learner moves it.
    QTimer::singleShot(0, m_pane, [pane = QPointer<ReviewPane>(m_pane)] {
        if (pane && pane->isVisible() && !pane->isAncestorOf(QApplication::focusWidget()))
            pane->setFocus();
    });
}

void VocabReviewScreen::showTab(int index)
{
    m_panes->setCurrentIndex(index);
    if (index == 1)
        m_stats->refresh();
}

void VocabReviewScreen::addKeys()
{
    auto bind = [this](const QString &id, const std::function<void()> &handler) { ui::KeyActions::bind(this, id, handler); };
    // A focused button takes space and Enter first (KeyRouter); otherwise they turn the card.
    bind(QStringLiteral("review.showAnswer"), [this] {
        if (m_panes->currentWidget() == m_pane)
            m_pane->showAnswer();
    });
    for (int i = 0; i < 4; ++i) {
        bind(QStringLiteral("review.grade%1").arg(i + 1), [this, i] {
            if (m_panes->currentWidget() == m_pane)
                m_pane->grade(Grade(i + 1));
        });
    }
    bind(QStringLiteral("review.undo"), [this] {
        if (m_panes->currentWidget() == m_pane)
            m_pane->undo();
    });
}

} // namespace quintavel::screens
