#pragma once

#include "core/Fetched.h"
#include "core/models/VocabList.h"
#include "core/models/VocabMeaningModel.h"
#include "core/models/VocabSaveWordStatus.h"

#include "state/Outbox.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

namespace quintavel::state {

// The word the meaning screen shows and the learner's saved words, with the requests
// of the web site API behind them. Every request catches its own failures: one log
// line, then an empty result (getSaveWord: the saved words as they then stand).
class VocabMeaningProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString word;
    bool isSavedWord = false; // `word` was opened from the saved words: offer delete, not save
    QList<core::VocabList> saveWords;

    QCoro::Task<QList<core::VocabMeaningModel>> getMeaning(QString word);
    // Fetches the saved words into `saveWords` and returns them.
    QCoro::Task<QList<core::VocabList>> getSaveWord();
    // The same, telling a failed read from an empty one.
    QCoro::Task<core::Fetched<QList<core::VocabList>>> fetchSaveWords();
    // Save or delete `word` for the stored user.
    QCoro::Task<QList<core::VocabSaveWordStatus>> saveWordCall();
    QCoro::Task<QList<core::VocabSaveWordStatus>> deleteWordCall();
    // The same as a write of the outbox, which the screens use: how its first send ended
    // (a refusal carries the server's status).
    QCoro::Task<Outbox::Sent> keepWordChange(bool deletes);

    void notifyListeners() { emit changed(); }

signals:
    void changed();
};

} // namespace quintavel::state
