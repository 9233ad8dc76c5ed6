/*
 * Loads the whole stored object for either operation. read flattens one learner's branch into a
 * map keyed by test id and title; add merges new marks into that branch and writes everything
 * back.
 */
#include "core/MasteryStore.h"

#include "core/StoredJson.h"

namespace quintavel::core {

namespace {

QCoro::Task<Json> readAll()
{
    return StoredJson::readObject(MasteryStore::key, QStringLiteral("mastery marks"));
}

} // namespace

QCoro::Task<MasteryMarks> MasteryStore::read(QString userId)
{
    const Json all = co_await readAll();
    MasteryMarks marks;
    const std::string user = userId.toStdString();
    // The contains check must come first, because operator[] on a const object needs an existing
    // key.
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
    // Creates a null entry for a new learner, which the check below turns into an object.
    Json &user = all[userId.toStdString()];
    if (!user.is_object())
        user = Json::object();
    for (const auto &[question, stamp] : marks) {
        Json &test = user[question.first.toStdString()];
        if (!test.is_object())
            test = Json::object();
        test[question.second.toStdString()] = stamp.toStdString();
    }
    co_await StoredJson::write(key, std::move(all));
}

} // namespace quintavel::core
