#pragma once

#include "core/TestPart.h"
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "core/models/TitlePageDataModel.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <vector>

namespace quintavel::services {

// The quizzes of one part: their titles, and the content of one quiz.
class GetQuiz {
public:
    // The titles of a part label (sent without blanks) in the server's order; titles
    // that cannot be decrypted or read are left out. Empty on any failure, logged as
    // "error " + the cause.
    static QCoro::Task<std::vector<core::TitlePageDataModel>> getQuizTitle(QString part);

    // The sections of one quiz. The quiz id comes from `quizLink` and `testPart` picks
    // the Listening or Reading endpoint; the id is stored under `testId` before asking,
    // so the answer record of the quiz is filed under it. Sections in the server's
    // order; empty on any failure (logged), also for a part that is neither.
    static QCoro::Task<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>> getQuiz(QString quizLink,
                                                                                            core::TestPart testPart);
};

} // namespace quintavel::services
