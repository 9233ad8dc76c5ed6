#include "core/exam/ExamStore.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"

namespace quintavel::core {

namespace {

// The whole stored object; an empty object when nothing usable is stored.
QCoro::Task<Json> readAll()
{
    const auto stored = co_await PreferencesStore::getString(ExamStore::key);
    if (!stored || stored->isEmpty())
        co_return Json::object();
    const QByteArray bytes = stored->toUtf8();
    Json document = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        debugLog(QStringLiteral("error the stored exams are not a JSON object; they are ignored"));
        co_return Json::object();
    }
    co_return document;
}

} // namespace

QCoro::Task<ExamBook> ExamStore::read(QString userId)
{
    const Json all = co_await readAll();
    const auto found = all.find(userId.toStdString());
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
    Json all = co_await readAll();
    all[userId.toStdString()] = book.toJson();
    co_await PreferencesStore::setString(key, QString::fromStdString(all.dump()));
}

} // namespace quintavel::core
