/*
 * Holds the exam part tables and reads single values out of score and answer JSON. toeicPartIndex
 * searches the table that toeicParts returns for the section. The JSON readers check a field's
 * presence and type before using it, so a missing or mistyped one gives no value instead of an
 * exception.
 */
#include "core/ToeicParts.h"

#include "core/NumberText.h"

namespace quintavel::core {

const QList<ToeicPart> &toeicParts(TestPart section)
{
    // Rows must stay in rising order of `last`, and each total is `last` minus the previous row's:
    // 31 - 6 = 25 for part 2.
    static const QList<ToeicPart> listening{{1, 6, 6, QStringLiteral("พาร์ท 1 ข้อ 1-6")},
                                            {2, 31, 25, QStringLiteral("พาร์ท 2 ข้อ 7-31")},
                                            {3, 70, 39, QStringLiteral("พาร์ท 3 ข้อ 32-70")},
                                            {4, 100, 30, QStringLiteral("พาร์ท 4 ข้อ 71-100")}};
    static const QList<ToeicPart> reading{{5, 30, 30, QStringLiteral("พาร์ท 5 ข้อ 1-30")},
                                          {6, 46, 16, QStringLiteral("พาร์ท 6 ข้อ 31-46")},
                                          {7, 100, 54, QStringLiteral("พาร์ท 7 ข้อ 47-100")}};
    static const QList<ToeicPart> none;
    switch (section) {
    case TestPart::listening: return listening;
    case TestPart::reading: return reading;
    case TestPart::notSelect: break;
    }
    return none;
}

std::optional<int> toeicPartIndex(TestPart section, int number)
{
    const auto &parts = toeicParts(section);
    for (int i = 0; i < parts.size(); ++i) {
        // The first row whose `last` reaches the number wins: Listening question 32 passes 6 and
        // 31 and stops at 70, index 2. Zero and negative numbers land in the first part.
        if (number <= parts.at(i).last)
            return i;
    }
    return std::nullopt;
}

std::optional<int> scoreEntryScore(const nlohmann::ordered_json &entry)
{
    if (!entry.is_object() || !entry.contains("score"))
        return std::nullopt;
    const auto &score = entry["score"];
    // A fractional JSON number such as 1.0 is not an integer and ends as no score.
    if (score.is_number_integer())
        return int(score.get<long long>());
    if (score.is_string())
        return wholeNumber<int>(QString::fromStdString(score.get<std::string>()));
    return std::nullopt;
}

std::optional<int> scoreEntryQuestion(const nlohmann::ordered_json &entry)
{
    if (!entry.is_object() || !entry.contains("title") || !entry["title"].is_string())
        return std::nullopt;
    // "Question 12" becomes "12" and then 12.
    return wholeNumber<int>(QString::fromStdString(entry["title"].get<std::string>()).remove(QStringLiteral("Question ")));
}

std::optional<int> answerListChoice(const nlohmann::ordered_json &answers, const std::string &title)
{
    if (!answers.is_array())
        return std::nullopt;
    std::optional<int> choice;
    // The loop runs to the end so that a later entry for the same title replaces an earlier one.
    // An entry without a whole-number index is passed over and does not clear the choice already
    // found.
    for (const auto &entry : answers) {
        if (!entry.is_object())
            continue;
        const auto entryTitle = entry.find("title");
        const auto index = entry.find("choiceIndex");
        if (entryTitle != entry.end() && *entryTitle == title && index != entry.end() && index->is_number_integer())
            choice = index->get<int>();
    }
    return choice;
}

} // namespace quintavel::core
