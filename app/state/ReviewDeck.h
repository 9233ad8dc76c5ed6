#pragma once

// The signed-in learner's vocabulary review cards on this computer: their database,
// opened for whoever is signed in, the words that become cards (saved words, word lists,
// quiz mistakes), the count of cards to review today, and the meanings of card words,
// kept so a card already seen reviews without a network. Lives for the whole run;
// notifies after every change of cards or grades.

#include "core/models/VocabMeaningModel.h"
#include "core/review/FsrsScheduler.h"
#include "core/review/LearnerDatabase.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QStringList>
#include <memory>
#include <optional>

namespace quintavel::state {

class ReviewDeck : public QObject {
    Q_OBJECT
public:
    using Database = core::review::LearnerDatabase;

    // Why there is no database, or that there is one.
    enum class Access { signedOut, open, newerLayout, migrationFailed, unavailable };

    using QObject::QObject;
    ~ReviewDeck() override;

    // The review day holding `time`, from one local midnight to the next.
    static core::review::ReviewDay dayOf(qint64 time);

    // The database of the learner signed in now (another learner's is closed); null when
    // nobody is signed in or it cannot be opened, and access() says which. Once a file is
    // open its pages are checked on a thread of their own; a damaged file is then kept
    // aside and the learner starts afresh (takeSetAsideNotice, changed).
    QCoro::Task<std::shared_ptr<Database>> database();
    Access access() const { return m_access; }
    // True once after a damaged file was kept aside, so a screen tells the learner.
    bool takeSetAsideNotice();

    struct Added {
        Access access = Access::signedOut;
        std::optional<int> count; // none when the database refused
    };
    // Cards for the words not yet carded, and how many were made.
    QCoro::Task<Added> addWords(QStringList words, core::review::CardSource source);
    // The saved words as just fetched, whole: cards follow them.
    QCoro::Task<void> followSavedWords(QStringList saved);
    // Cards to review today; none when nobody is signed in.
    QCoro::Task<std::optional<int>> dueCount();
    // The meanings of a card's word: those kept, else fetched (and kept when any came).
    QCoro::Task<QList<core::VocabMeaningModel>> meanings(QString word);

    const core::review::FsrsScheduler &scheduler() const { return m_scheduler; }
    void notifyListeners() { emit changed(); }

signals:
    void changed();

private:
    void checkPages(const std::shared_ptr<Database> &db);

    QString m_userId;
    std::shared_ptr<Database> m_db;
    Access m_access = Access::signedOut;
    bool m_setAsideNotice = false;
    // The page check under way, waited for when the deck goes.
    QPointer<QThread> m_check;
    core::review::FsrsScheduler m_scheduler;
};

} // namespace quintavel::state
