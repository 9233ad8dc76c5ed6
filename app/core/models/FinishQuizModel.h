#pragma once

#include "core/models/Data.h"
#include "core/models/JsonFields.h"

#include <QString>

namespace quintavel::core {

// A finished quiz (or a quiz cut from a test) with its attempts.
class FinishQuizModel {
public:
    QString id; // the quiz's identity (its `quizContestID`, or the section key)
    Data data;

    // "id" must be text and "data" an object of attempts. Throws JsonReadError.
    static FinishQuizModel fromJson(const Json &json);
    Json toJson() const;
};

} // namespace quintavel::core
