/*
 * Turns a test's JSON content file into pages of choice names, keeping sections and questions in
 * file order.
 */
#include "ReadingPlan.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quintavel::bench {

std::optional<ReadingPlan> ReadingPlan::fromContentFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Qt's JSON accessors give empty values for malformed JSON, a missing key or a wrong type, so
    // such a file ends with no pages and is turned down below.
    const QJsonArray sections = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("sections")).toArray();
    ReadingPlan plan;
    for (const QJsonValue &section : sections) {
        Page page;
        for (const QJsonValue &question : section.toObject().value(QStringLiteral("quizDetails")).toArray()) {
            const QJsonObject choice = question.toObject().value(QStringLiteral("choice")).toObject();
            QStringList names;
            for (const QString &letter : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}) {
                // A card without text is named by its letter.
                const QString text = choice.value(letter).toString();
                names << (text.isEmpty() ? letter : text);
            }
            page.push_back(names);
        }
        // A section without questions adds no page: sections of 3, 0 and 2 questions make two
        // pages.
        if (!page.empty())
            plan.m_pages.push_back(std::move(page));
    }
    if (plan.m_pages.empty())
        return std::nullopt;
    return plan;
}

} // namespace quintavel::bench
