#pragma once

// The full question of a favourite, for showing it again. Never throws: any failure
// gives an empty list (and one log line).

#include "core/models/Questions.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <vector>

namespace quintavel::services {

class GetFavAnswerDetail {
public:
    // `testOrQuiz` is "Quiz" for a quiz's favourite, "Test" otherwise. The payload key
    // follows from part, testOrQuiz and testid; a combination without a key decrypts
    // nothing and gives an empty list.
    static QCoro::Task<std::vector<core::Questions>> getFavAnswerDetail(QString part, QString questionTitle,
                                                                        QString testOrQuiz, QString testid);
};

} // namespace quintavel::services
