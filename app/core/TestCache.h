#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace quintavel::core {

// A snapshot of a test in progress, enough to resume it. Stored as JSON under
// `testCache` with its keys in this order: title, realTestUserAnswer,
// realTestUserScore, audioRemain, timeRemain.
class TestCache {
public:
    inline static const QString kZeroAudioPosition = QStringLiteral("0:00:00.000000");

    std::optional<QString> title;
    // {"title", "choiceIndex" (from 1)} per answered question, in title text order.
    std::optional<nlohmann::ordered_json> realTestUserAnswer;
    // {"title", "score" (1 or 0)} per answered question, in title text order.
    std::optional<nlohmann::ordered_json> realTestUserScore;
    std::optional<QString> audioRemain;
    std::optional<QString> timeRemain;

    // The snapshot a test writes after each answer: the lists sorted by question title
    // (text order, so "Question 10" before "Question 2") with one entry per title (the
    // last one given), the audio at the zero position.
    static TestCache snapshot(const QString &title, const nlohmann::ordered_json &answers,
                              const nlohmann::ordered_json &scores, const QString &timeRemain);

    nlohmann::ordered_json toJson() const;
    // Each key into its field. Text fields must be text or null, the lists arrays (of
    // objects with a text `title`) or null. On any other value: no record, and `error`
    // says why; nothing is half-filled.
    static std::optional<TestCache> fromJson(const nlohmann::ordered_json &json, QString *error = nullptr);

    bool operator==(const TestCache &) const = default;
};

} // namespace quintavel::core
