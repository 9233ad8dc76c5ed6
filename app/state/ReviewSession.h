#pragma once

// One sitting at the review screen: the card shown, whether its answer side shows, what
// each grade would do to it, the grades given (to undo them, last first) and what is
// left for today. Owned by the review screen; its cards and grades live in the
// learner's database through ReviewDeck.

#include "core/review/LearnerDatabase.h"
#include "state/ReviewDeck.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

namespace quintavel::state {


class ReviewSession : public QObject {
    Q_OBJECT
public:
    using Grade = core::review::Grade;
    using ReviewCard = core::review::ReviewCard;

    // A card in learning due this soon is shown rather than waiting for it, once nothing
    // else is left, so its short step comes back within the sitting.
    static constexpr qint64 learnAheadMs = 20 * core::review::FsrsScheduler::minuteMs;

    explicit ReviewSession(ReviewDeck &deck, QObject *parent = nullptr);
    ~ReviewSession() override;

    // Opens the learner's cards and takes the first; false when nobody is signed in or
    // the database cannot be opened (access() says why).
    QCoro::Task<bool> start();
    bool started() const { return m_db != nullptr; }
    ReviewDeck::Access access() const { return m_access; }

    const std::optional<ReviewCard> &current() const { return m_current; }
    bool answerShown() const { return m_answerShown; }
    void showAnswer();
    // How long until the shown card comes back if graded `grade` now.
    qint64 wouldWait(Grade grade) const;
    // Grades the shown card (stored with its log row) and takes the next; false when no
    // card shows, its answer does not, or the database refused. A card changed since it
    // was read (graded in another window) is not written over: the queue is read again.
    bool grade(Grade grade);
    bool canUndo() const { return !m_done.isEmpty(); }
    // Puts the last graded card back as it was and shows it again, unless it was
    // changed since the grade (then the queue is read again).
    bool undo();
    // Looks again for a card when none shows (time has passed).
    void refresh();

    int dueNow() const;
    int newLeftToday() const;
    // When the next learnt card falls due; none when no card is learnt.
    std::optional<qint64> nextDue() const;
    int cardCount() const;
    int newPerDay() const;
    void setNewPerDay(int count);

    core::review::LearnerDatabase *database() const { return m_db.get(); }

signals:
    void changed();

private:
    void takeNext();
    quint64 spreadSeed(const ReviewCard &card) const;

    struct Done {
        qint64 logId;
        ReviewCard before;
        core::review::CardMemory after;
    };

    ReviewDeck &m_deck;
    std::shared_ptr<core::review::LearnerDatabase> m_db;
    ReviewDeck::Access m_access = ReviewDeck::Access::signedOut;
    std::optional<ReviewCard> m_current;
    bool m_answerShown = false;
    QList<Done> m_done;
};

} // namespace quintavel::state
