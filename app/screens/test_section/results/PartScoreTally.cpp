#include "PartScoreTally.h"

#include <optional>

namespace quintavel::screens {

namespace {

struct Range {
    int last; // highest question number of the part; the first part takes everything below
    PartScore part;
};

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The score's text form: a number as written, a text as it is.
std::optional<int> scoreOf(const nlohmann::ordered_json &entry)
{
    if (!entry.is_object() || !entry.contains("score"))
        return std::nullopt;
    const auto &score = entry["score"];
    if (score.is_number_integer())
        return int(score.get<long long>());
    if (score.is_string())
        return wholeNumber(QString::fromStdString(score.get<std::string>()));
    return std::nullopt;
}

std::optional<int> questionNumberOf(const nlohmann::ordered_json &entry)
{
    if (!entry.is_object() || !entry.contains("title") || !entry["title"].is_string())
        return std::nullopt;
    return wholeNumber(QString::fromStdString(entry["title"].get<std::string>()).remove(QStringLiteral("Question ")));
}

QList<PartScore> tally(const nlohmann::ordered_json &scores, QList<Range> ranges)
{
    if (scores.is_array()) {
        for (const auto &entry : scores) {
            const auto score = scoreOf(entry);
            const auto number = questionNumberOf(entry);
            if (!score || !number || *number > 100)
                continue;
            for (auto &range : ranges) {
                if (*number <= range.last) {
                    range.part.correct += *score;
                    break;
                }
            }
        }
    }
    QList<PartScore> parts;
    for (const auto &range : ranges)
        parts << range.part;
    return parts;
}

} // namespace

QList<PartScore> PartScoreTally::listening(const nlohmann::ordered_json &scores)
{
    return tally(scores, {{6, {0, 6, QStringLiteral("พาร์ท 1 ข้อ 1-6")}},
                          {31, {0, 25, QStringLiteral("พาร์ท 2 ข้อ 7-31")}},
                          {70, {0, 39, QStringLiteral("พาร์ท 3 ข้อ 32-70")}},
                          {100, {0, 30, QStringLiteral("พาร์ท 4 ข้อ 71-100")}}});
}

QList<PartScore> PartScoreTally::reading(const nlohmann::ordered_json &scores)
{
    return tally(scores, {{30, {0, 30, QStringLiteral("พาร์ท 5 ข้อ 1-30")}},
                          {46, {0, 16, QStringLiteral("พาร์ท 6 ข้อ 31-46")}},
                          {100, {0, 54, QStringLiteral("พาร์ท 7 ข้อ 47-100")}}});
}

} // namespace quintavel::screens
