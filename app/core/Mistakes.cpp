/*
 * Turns answer records into the questions still wrong and weighs them against mastery marks.
 * latestWrong reduces the attempts at one test to the latest answer per title and keeps those
 * scored 0. open then drops the mistakes that a mark covers and sorts the rest, while
 * masteredCount counts the marks that no mistake outdates; both leave that decision to covers.
 */
#include "core/Mistakes.h"

#include "core/NumberText.h"
#include "core/ToeicParts.h"

#include <algorithm>
#include <optional>

namespace quintavel::core {

std::vector<Mistake> MistakeRules::latestWrong(const QString &testId, TestPart section,
                                               const std::vector<AnswerRecordModel> &attempts)
{
    std::vector<const AnswerRecordModel *> ordered;
    bool allNumbered = true;
    for (const auto &attempt : attempts) {
        ordered.push_back(&attempt);
        // A missing timestamp becomes empty text, which wholeNumber refuses, so a single attempt
        // without a stamp turns sorting off for the whole list.
        allNumbered = allNumbered && wholeNumber(attempt.timestamp.value_or(QString()));
    }
    // The comparison dereferences both timestamps unchecked, which is valid only under this
    // condition. The stable sort keeps record order for equal stamps.
    if (allNumbered) {
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto *a, const auto *b) {
            return *wholeNumber(*a->timestamp) < *wholeNumber(*b->timestamp);
        });
    }

    // The latest answer of each title: later attempts overwrite earlier ones.
    struct Latest {
        int score;
        int number;
        const AnswerRecordModel *attempt;
    };
    std::map<std::string, Latest> latest;
    for (const auto *attempt : ordered) {
        if (!attempt->lisofscore.is_array())
            continue;
        for (const auto &entry : attempt->lisofscore) {
            const auto score = scoreEntryScore(entry);
            const auto number = scoreEntryQuestion(entry);
            // An entry without a usable score or question number leaves any earlier answer to that
            // question in place.
            if (!score || !number)
                continue;
            latest[entry["title"].get<std::string>()] = Latest{*score, *number, attempt};
        }
    }

    std::vector<Mistake> mistakes;
    for (const auto &[title, answer] : latest) {
        // Filtering waits until all attempts are merged: a question scored 0 and later 1 is
        // dropped here, one scored 1 and later 0 is kept.
        if (answer.score != 0)
            continue;
        const int number = answer.number;
        const auto partIndex = number >= 1 ? toeicPartIndex(section, number) : std::nullopt;
        if (!partIndex)
            continue; // no question of the exam's layout
        Mistake mistake;
        mistake.testId = testId;
        mistake.section = section;
        mistake.title = QString::fromStdString(title);
        mistake.number = number;
        mistake.part = toeicParts(section).at(*partIndex).number;
        mistake.chosenIndex = answerListChoice(answer.attempt->lisofanswer, title).value_or(0);
        mistake.attemptStamp = answer.attempt->timestamp.value_or(QString());
        mistakes.push_back(std::move(mistake));
    }
    return mistakes;
}

bool MistakeRules::covers(const QString &markStamp, const QString &attemptStamp)
{
    // Numeric stamps compare by value: mark 200 covers attempt 150 but not 250. If either is not a
    // number, only an identical stamp is covered.
    const auto mark = wholeNumber(markStamp);
    const auto attempt = wholeNumber(attemptStamp);
    if (mark && attempt)
        return *attempt <= *mark;
    return markStamp == attemptStamp;
}

std::vector<Mistake> MistakeRules::open(std::vector<Mistake> mistakes, const MasteryMarks &marks)
{
    std::erase_if(mistakes, [&marks](const Mistake &mistake) {
        const auto mark = marks.find({mistake.testId, mistake.title});
        return mark != marks.end() && covers(mark->second, mistake.attemptStamp);
    });
    std::stable_sort(mistakes.begin(), mistakes.end(), [](const Mistake &a, const Mistake &b) {
        if (a.part != b.part)
            return a.part < b.part;
        // A stamp that is not a number counts as -1, which places it after the stamps of 0 or more
        // in its part.
        const qint64 stampA = wholeNumber(a.attemptStamp).value_or(-1);
        const qint64 stampB = wholeNumber(b.attemptStamp).value_or(-1);
        if (stampA != stampB)
            return stampA > stampB;
        if (a.testId != b.testId)
            return a.testId < b.testId;
        return a.number < b.number;
    });
    return mistakes;
}

int MistakeRules::masteredCount(const std::vector<Mistake> &mistakes, const MasteryMarks &marks)
{
    int count = 0;
    for (const auto &[key, stamp] : marks) {
        // Looks for a mistake that outdates this mark. A mark whose question is not in the list at
        // all finds none and counts as mastered.
        const auto back = std::find_if(mistakes.begin(), mistakes.end(), [&](const Mistake &mistake) {
            return mistake.testId == key.first && mistake.title == key.second && !covers(stamp, mistake.attemptStamp);
        });
        if (back == mistakes.end())
            ++count;
    }
    return count;
}

QString MistakeRules::letter(int choiceIndex)
{
    return choiceIndex >= 1 && choiceIndex <= 4 ? QString(QChar(u'A' + choiceIndex - 1)) : QStringLiteral("-");
}

} // namespace quintavel::core
