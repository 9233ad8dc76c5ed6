#pragma once

// Whether one question is a favourite, and saving or removing it. Each call answers a
// text and never throws: "success" for a favourite / a done change, "fail" on any failure.

#include <QCoro/QCoroTask>
#include <QString>

namespace quintavel::services {

class GetTestFavAnswer {
public:
    // The reply body as text; "success" means the question is a favourite.
    static QCoro::Task<QString> getTestFavAnswer(QString part, QString questionTitle, QString testid);
    // The reply must be a JSON text; "success" means saved.
    static QCoro::Task<QString> saveTestFavAnswer(QString part, QString questionTitle, QString displayTitle,
                                                  QString testid);
    // The reply must be a JSON text; "success" means removed.
    static QCoro::Task<QString> deleteFavAnswer(QString part, QString questionTitle, QString testid);
};

} // namespace quintavel::services
