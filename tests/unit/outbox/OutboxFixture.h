#pragma once

// What the outbox tests say and read: attempts that differ by one number, the records the
// dev server holds for a test, and writes kept through the outbox.

#include "core/models/JsonFields.h"
#include "services/http/Endpoints.h"
#include "state/AnswerAttempt.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace quintavel::testing {

// The signed-in learner becomes `userId` (no session needed by the write endpoints) and
// the outbox follows.
bool signInAs(const QString &userId);
QString currentLearner();

// Answers that tell attempt `n` from every other.
core::Json attempt(int n);
// A Reading attempt `n` of test `testId`, as the submit makes it.
state::AnswerAttempt readingAttempt(const QString &testId, int n);
// The save's body {"request": {...}} as the program forms it.
core::Json saveBody(const QString &testId, const QString &userId, const core::Json &answers);

// Keeps a write through the outbox; its id.
qint64 keep(const state::AnswerAttempt &attempt);
qint64 enqueue(services::Endpoint endpoint, core::Json arguments);

// Posts `body` as the plain client does (`once`: as the outbox does); whether it succeeded.
bool posted(services::Endpoint endpoint, const QByteArray &body, bool once);
// The Reading records the server holds for `testId` and `userId`; none when the read failed.
std::optional<core::Json> recordsOf(const QString &testId, const QString &userId);
// How many of them hold `answers`.
int countOf(const QString &testId, const core::Json &answers);
// Attempts of the section record `section` of `testId`.
int sectionAttempts(const QString &testId, const QString &section);
// A Reading record stored straight away; its time stamp.
QString storeRecord(const QString &testId);
// A finished quiz of Part 5 stored straight away, and whether the server lists it.
void storeQuizRecord(const QString &quizId);
bool hasQuizRecord(const QString &quizId);

nlohmann::json unorderedJson(const core::Json &value);

} // namespace quintavel::testing
