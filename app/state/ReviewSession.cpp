/*
 * Keeps a queue of one: the shown card is read from the database, graded or undone there, and the
 * next is then asked for afresh, so no list of due cards is held here. Until start() obtains a
 * database, the other calls return false, zero, nothing or a default. grade() works only after
 * showAnswer(), and each stored grade goes on a list that undo() takes from the end.
 */
#include "state/ReviewSession.h"

#include "core/Clock.h"
#include "state/ReviewDeck.h"

#include <QPointer>

namespace quintavel::state {

using core::Clock;
using Write = core::review::LearnerDatabase::Write;

ReviewSession::ReviewSession(ReviewDeck &deck, QObject *parent) : QObject(parent), m_deck(deck) {}

ReviewSession::~ReviewSession() = default;

QCoro::Task<bool> ReviewSession::start()
{
    QPointer<ReviewSession> self(this);
    auto db = co_await m_deck.database();
    // The session may be destroyed during the wait, so this check comes before any member is
    // touched, m_deck included.
    if (!self)
        co_return false;
    m_db = std::move(db);
    m_access = m_deck.access();
    m_done.clear();
    takeNext();
    emit changed();
    co_return m_db != nullptr;
}

void ReviewSession::takeNext()
{
    m_answerShown = false;
    m_current.reset();
    if (!m_db)
        return;
    // One clock reading serves both the time and the day, so midnight cannot fall between the two.
    const qint64 now = Clock::now();
    m_current = m_db->nextCard(now, ReviewDeck::dayOf(now), learnAheadMs);
}

void ReviewSession::showAnswer()
{
    if (!m_current || m_answerShown)
        return;
    m_answerShown = true;
    emit changed();
}

// Card 3 after 5 reviews gives 3145728 xor 5 = 3145733. wouldWait() and grade() both use this
// seed, so the wait offered and the wait given are spread alike.
quint64 ReviewSession::spreadSeed(const ReviewCard &card) const
{
    // The card and how often it was reviewed: the same review spreads the same way.
    return (quint64(card.id) << 20) ^ quint64(card.memory.reps);
}

qint64 ReviewSession::wouldWait(Grade grade) const
{
    if (!m_current)
        return 0;
    const qint64 now = Clock::now();
    return m_deck.scheduler().review(m_current->memory, now, grade, spreadSeed(*m_current)).card.due - now;
}

bool ReviewSession::grade(Grade grade)
{
    if (!m_db || !m_current || !m_answerShown)
        return false;
    const qint64 now = Clock::now();
    // A copy, because takeNext() replaces m_current while undo() still needs the card as it was.
    const ReviewCard before = *m_current;
    const auto outcome = m_deck.scheduler().review(before.memory, now, grade, spreadSeed(before));
    const auto recorded = m_db->recordReview(before, outcome, grade, now);
    if (recorded.result == Write::failed)
        return false;
    // Only a stored grade can be undone. Any other result that is not a failure still moves on to
    // the next card, yet returns false.
    if (recorded.result == Write::stored)
        m_done.append({recorded.logId, before, outcome.card});
    takeNext();
    emit changed();
    m_deck.notifyListeners();
    return recorded.result == Write::stored;
}

bool ReviewSession::undo()
{
    if (!m_db || m_done.isEmpty())
        return false;
    const Done last = m_done.last();
    const Write undone = m_db->undoReview(last.logId, last.before, last.after);
    // On failure the entry stays in m_done, so the undo can be tried again.
    if (undone == Write::failed)
        return false;
    m_done.removeLast();
    if (undone == Write::stored) {
        m_current = m_db->card(last.before.id);
        m_answerShown = false;
    } else {
        takeNext(); // graded again elsewhere: that grade stands
    }
    emit changed();
    m_deck.notifyListeners();
    return undone == Write::stored;
}

void ReviewSession::refresh()
{
    if (m_current)
        return;
    takeNext();
    // Signals only when a card turned up, so repeated calls with nothing due stay silent.
    if (m_current)
        emit changed();
}

int ReviewSession::dueNow() const
{
    if (!m_db)
        return 0;
    return m_db->dueCount(ReviewDeck::dayOf(Clock::now()));
}

int ReviewSession::newLeftToday() const { return m_db ? m_db->newLeftToday(Clock::dayStart(Clock::now())) : 0; }

std::optional<qint64> ReviewSession::nextDue() const
{
    const qint64 now = Clock::now();
    return m_db ? m_db->nextDueAfter(now, ReviewDeck::dayOf(now)) : std::nullopt;
}

int ReviewSession::cardCount() const { return m_db ? m_db->cardCount() : 0; }

int ReviewSession::newPerDay() const
{
    return m_db ? m_db->newPerDay() : core::review::LearnerDatabase::defaultNewPerDay;
}

void ReviewSession::setNewPerDay(int count)
{
    if (!m_db || count == m_db->newPerDay())
        return;
    m_db->setNewPerDay(count);
    // More new cards today may bring one to show.
    if (!m_current)
        takeNext();
    emit changed();
    m_deck.notifyListeners();
}

} // namespace quintavel::state
