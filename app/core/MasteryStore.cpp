#include "core/MasteryStore.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"

namespace quintavel::core {

namespace {

// The whole stored object; an empty object when nothing usable is stored.
QCoro::Task<Json> readAll()
{
    const auto stored = co_await PreferencesStore::getString(MasteryStore::key);
    if (!stored || stored->isEmpty())
        co_return Json::object();
    const QByteArray bytes = stored->toUtf8();
    Json document = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        debugLog(QStringLiteral("error the stored mastery marks are not a JSON object; they are ignored"));
        co_return Json::object();
    }
    co_return document;
}

} // namespace

QCoro::Task<MasteryMarks> MasteryStore::read(QString userId)
{
    const Json all = co_await readAll();
    MasteryMarks marks;
    const std::string user = userId.toStdString();
    if (!all.contains(user) || !all[user].is_object())
        co_return marks;
    for (const auto &[testId, titles] : all[user].items()) {
        if (!titles.is_object())
            continue;
        for (const auto &[title, stamp] : titles.items()) {
            if (stamp.is_string())
                marks[{QString::fromStdString(testId), QString::fromStdString(title)}] =
                    QString::fromStdString(stamp.get<std::string>());
        }
    }
    co_return marks;
}

QCoro::Task<void> MasteryStore::add(QString userId, MasteryMarks marks)
{
    Json all = co_await readAll();
    Json &user = all[userId.toStdString()];
    if (!user.is_object())
        user = Json::object();
    for (const auto &[question, stamp] : marks) {
        Json &test = user[question.first.toStdString()];
        if (!test.is_object())
            test = Json::object();
        test[question.second.toStdString()] = stamp.toStdString();
    }
    co_await PreferencesStore::setString(key, QString::fromStdString(all.dump()));
}

} // namespace quintavel::core
