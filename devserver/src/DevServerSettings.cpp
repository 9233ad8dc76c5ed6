/*
 * Reads the settings file into typed values and refuses it at the first thing missing or
 * malformed. load() checks the outer document, then has readKey() fetch each payload key, and puts
 * the file's path in front of whatever message results.
 */
#include "DevServerSettings.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace quintavel::devserver {

namespace {

using json = nlohmann::json;

std::optional<QByteArray> readKey(const json &keys, const char *name, int length, QString *error)
{
    // The presence test must come first, because indexing a const JSON object with an absent name
    // is undefined.
    if (!keys.contains(name) || !keys[name].is_string()) {
        *error = QStringLiteral("payloadKeys.%1 is missing").arg(QLatin1String(name));
        return std::nullopt;
    }
    // The text's own bytes are the key, with no hex or Base64 decoding. The length check therefore
    // counts UTF-8 bytes: 32 ASCII letters pass for 32, while one accented letter among them makes
    // 33.
    const QByteArray key = QByteArray::fromStdString(keys[name].get<std::string>());
    if (key.size() != length) {
        *error = QStringLiteral("payloadKeys.%1 must be %2 characters long").arg(QLatin1String(name)).arg(length);
        return std::nullopt;
    }
    return key;
}

} // namespace

std::optional<DevServerSettings> DevServerSettings::load(const QString &path, QString *error)
{
    // readKey() writes its message without a null check, so it gets this local string even when
    // the caller passed no error pointer.
    QString problem;
    auto fail = [&](const QString &text) {
        if (error)
            *error = QStringLiteral("settings file %1: %2").arg(path, text);
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray text = file.readAll();
    // The last argument turns parse exceptions off, so bad syntax or an empty file yields a
    // discarded value.
    const json document = json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return fail(QStringLiteral("not a JSON object"));
    if (!document.contains("testLinkBase") || !document["testLinkBase"].is_string())
        return fail(QStringLiteral("testLinkBase is missing"));
    if (!document.contains("payloadKeys") || !document["payloadKeys"].is_object())
        return fail(QStringLiteral("payloadKeys is missing"));

    DevServerSettings settings;
    settings.testLinkBase = QString::fromStdString(document["testLinkBase"].get<std::string>());
    const json &keys = document["payloadKeys"];
    // The lengths must stay ones that PayloadCipher accepts, 24 or 32 bytes.
    const std::pair<const char *, std::pair<QByteArray *, int>> wanted[] = {
        {"testTitle", {&settings.keys.testTitle, 24}},   {"listening", {&settings.keys.listening, 32}},
        {"reading", {&settings.keys.reading, 32}},       {"quizTitle", {&settings.keys.quizTitle, 32}},
        {"finishedQuiz", {&settings.keys.finishedQuiz, 32}},
    };
    for (const auto &[name, target] : wanted) {
        auto key = readKey(keys, name, target.second, &problem);
        if (!key)
            return fail(problem);
        *target.first = *key;
    }
    return settings;
}

} // namespace quintavel::devserver
