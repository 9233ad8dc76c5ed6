/*
 * Keeps every learner's exam book in one stored JSON object; reading picks one entry out of it,
 * writing swaps one entry and stores the object again.
 */
#include "core/exam/ExamStore.h"

#include "core/DebugLog.h"
#include "core/StoredJson.h"

namespace quintavel::core {

namespace {

QCoro::Task<Json> readAll()
{
    return StoredJson::readObject(ExamStore::key, QStringLiteral("exams"));
}

} // namespace

QCoro::Task<ExamBook> ExamStore::read(QString userId)
{
    const Json all = co_await readAll();
    const auto found = all.find(userId.toStdString());
    // A learner without an entry gets an empty book and no log line.
    if (found == all.end())
        co_return ExamBook{};
    int problems = 0;
    ExamBook book = ExamBook::fromJson(*found, &problems);
    if (problems > 0)
        debugLog(QStringLiteral("error %1 stored exam(s) did not read and are left out").arg(problems));
    co_return book;
}

QCoro::Task<void> ExamStore::write(QString userId, ExamBook book)
{
    // Loaded first because the write below replaces the whole object.
    Json all = co_await readAll();
    all[userId.toStdString()] = book.toJson();
    co_await StoredJson::write(key, std::move(all));
}

} // namespace quintavel::core
