#include "core/TestCache.h"

#include <algorithm>
#include <map>

namespace quintavel::core {

using json = nlohmann::ordered_json;

namespace {

// Sorted by title text, one entry per title (a later entry replaces an earlier one).
json byTitle(const json &entries)
{
    std::map<std::string, json> sorted;
    if (entries.is_array()) {
        for (const auto &entry : entries) {
            if (entry.is_object() && entry.contains("title") && entry["title"].is_string())
                sorted[entry["title"].get<std::string>()] = entry;
        }
    }
    json list = json::array();
    for (auto &[title, entry] : sorted)
        list.push_back(std::move(entry));
    return list;
}

json text(const std::optional<QString> &value)
{
    return value ? json(value->toStdString()) : json(nullptr);
}

bool readText(const json &object, const char *key, std::optional<QString> &out, QString *error)
{
    if (!object.contains(key) || object[key].is_null()) {
        out.reset();
        return true;
    }
    if (!object[key].is_string()) {
        if (error)
            *error = QStringLiteral("%1 is not text").arg(QLatin1String(key));
        return false;
    }
    out = QString::fromStdString(object[key].get<std::string>());
    return true;
}

bool readList(const json &object, const char *key, std::optional<json> &out, QString *error)
{
    if (!object.contains(key) || object[key].is_null()) {
        out.reset();
        return true;
    }
    const json &list = object[key];
    const bool entriesOk = list.is_array() && std::all_of(list.begin(), list.end(), [](const json &entry) {
                               return entry.is_object() && entry.contains("title") && entry["title"].is_string();
                           });
    if (!entriesOk) {
        if (error)
            *error = QStringLiteral("%1 is not a list of entries").arg(QLatin1String(key));
        return false;
    }
    out = list;
    return true;
}

} // namespace

TestCache TestCache::snapshot(const QString &title, const json &answers, const json &scores, const QString &timeRemain)
{
    TestCache cache;
    cache.title = title;
    cache.realTestUserAnswer = byTitle(answers);
    cache.realTestUserScore = byTitle(scores);
    cache.audioRemain = kZeroAudioPosition;
    cache.timeRemain = timeRemain;
    return cache;
}

json TestCache::toJson() const
{
    json object = json::object();
    object["title"] = text(title);
    object["realTestUserAnswer"] = realTestUserAnswer ? *realTestUserAnswer : json(nullptr);
    object["realTestUserScore"] = realTestUserScore ? *realTestUserScore : json(nullptr);
    object["audioRemain"] = text(audioRemain);
    object["timeRemain"] = text(timeRemain);
    return object;
}

std::optional<TestCache> TestCache::fromJson(const json &object, QString *error)
{
    if (!object.is_object()) {
        if (error)
            *error = QStringLiteral("not an object");
        return std::nullopt;
    }
    TestCache cache;
    if (!readText(object, "title", cache.title, error) ||
        !readList(object, "realTestUserAnswer", cache.realTestUserAnswer, error) ||
        !readList(object, "realTestUserScore", cache.realTestUserScore, error) ||
        !readText(object, "audioRemain", cache.audioRemain, error) ||
        !readText(object, "timeRemain", cache.timeRemain, error))
        return std::nullopt;
    return cache;
}

} // namespace quintavel::core
