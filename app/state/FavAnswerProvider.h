#pragma once

#include "core/Fetched.h"
#include "core/models/FavAnswerModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

namespace quintavel::state {

// The learner's favourites of the part last listed, and the group opened last.
class FavAnswerProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QList<core::FavAnswerModel> favAnswers;
    QString selectedDisplayTitle;
    QString selectedDocId;

    // The groups of `part` in reply order. On success `favAnswers` holds them; on any
    // failure the result is empty and `favAnswers` keeps its value. Does not notify.
    QCoro::Task<QList<core::FavAnswerModel>> getAllFavAnswers(QString part);
    // The same, telling a failed read from an empty one.
    QCoro::Task<core::Fetched<QList<core::FavAnswerModel>>> fetchFavAnswers(QString part);
    // Lists `part` again, then notifies.
    QCoro::Task<void> refreshData(QString part);

    // A question made a favourite, or one taken off: writes of the outbox. True once the
    // write is kept (it may still wait for the server); false when it was refused or
    // could not be kept.
    QCoro::Task<bool> keepFavourite(QString part, QString questionTitle, QString displayTitle, QString testid);
    QCoro::Task<bool> keepFavouriteRemoval(QString part, QString questionTitle, QString testid);

    void notifyListeners() { emit changed(); }

signals:
    void changed();
};

} // namespace quintavel::state
