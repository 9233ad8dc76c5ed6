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
#include <QStringList>
#include <memory>
#include <optional>

namespace quintavel::state {

class ReviewDeck : public QObject {
    Q_OBJECT
public:
    using Database = core::review::LearnerDatabase;

    using QObject::QObject;
    ~ReviewDeck() override;

    // The database of the learner signed in now (another learner's is closed); null when
    // nobody is signed in or it cannot be opened.
    QCoro::Task<std::shared_ptr<Database>> database();
    // True once after a damaged file was kept aside, so a screen tells the learner.
    bool takeSetAsideNotice();

    // Cards for the words not yet carded; the number made (0 signed out).
    QCoro::Task<int> addWords(QStringList words, core::review::CardSource source);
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
    QString m_userId;
    std::shared_ptr<Database> m_db;
    bool m_setAsideNotice = false;
    core::review::FsrsScheduler m_scheduler;
};

} // namespace quintavel::state
