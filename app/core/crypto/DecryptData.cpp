/*
 * Each decrypt operation pairs one payload key from the settings with a small builder and hands
 * both to decryptWith, which runs decryption, JSON parsing and building inside a single try block.
 * An exception from any of the three steps therefore ends as a log line and an empty result.
 * favAnswerKey decrypts nothing: it picks the key text that a caller then passes to
 * decryptRCFavAnswer.
 */
#include "core/crypto/DecryptData.h"

#include "core/DebugLog.h"
#include "core/LogExcerpt.h"
#include "core/Settings.h"
#include "core/crypto/PayloadCipher.h"

namespace quintavel::core::decrypt_data {

namespace {

// The shared steps: decrypt, parse, build. `build` turns the parsed JSON into the record;
// the JSON is dropped afterwards, so a build may move values out of it.
template <typename Build>
auto decryptWith(std::string_view item, std::string_view iv, const QString &keyText, Build &&build)
    -> std::optional<std::invoke_result_t<Build &, Json &>>
{
    try {
        // The cipher variant follows from the number of UTF-8 bytes in the key text, not its
        // characters, so a key with non-ASCII characters counts longer than it looks.
        const std::string plain = PayloadCipher::decryptItem(item, iv, keyText.toUtf8());
        Json json = Json::parse(plain);
        // Building stays inside the try so that a record of the wrong shape is reported the same
        // way as a failed decryption.
        return build(json);
    } catch (const std::exception &error) {
        debugLog(QStringLiteral("Decryption or JSON parsing failed: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

const Settings::PayloadKeys &keys()
{
    return Settings::current().payloadKeys;
}

} // namespace

std::optional<ActualTestTitleDataModel> decryptTestTitle(std::string_view item, std::string_view iv)
{
    return decryptWith(item, iv, keys().testTitle, [](Json &json) { return ActualTestTitleDataModel::fromJson(json); });
}

std::optional<ActualListeningQuestionDetailModel> decryptLCTest(std::string_view item, std::string_view iv)
{
    return decryptWith(item, iv, keys().listening,
                       [](Json &json) { return ActualListeningQuestionDetailModel::fromJson(std::move(json)); });
}

std::optional<QuizTopSectionDataAndQuestionDetailsModel> decryptRCTest(std::string_view item, std::string_view iv,
                                                                       const QString &testId)
{
    // The match is case-sensitive, and the id alone decides which JSON shape is expected below.
    const bool quiz = testId.contains(QLatin1String("Quiz"));
    return decryptWith(item, iv, keys().reading, [quiz](Json &json) {
        if (!quiz)
            return QuizTopSectionDataAndQuestionDetailsModel::fromJson(std::move(json));
        if (!json.is_array())
            throw JsonReadError("a quiz section is " + std::string(json.type_name()) + ", expected a list");
        // front() on an empty array is undefined, so this check has to come before it. Elements
        // after the first are ignored.
        if (json.empty())
            throw JsonReadError("a quiz section list is empty");
        return QuizTopSectionDataAndQuestionDetailsModel::fromJson(std::move(json.front()));
    });
}

std::optional<TitlePageDataModel> decryptQuizTitle(std::string_view item, std::string_view iv)
{
    return decryptWith(item, iv, keys().quizTitle, [](Json &json) { return TitlePageDataModel::fromJson(json); });
}

std::optional<FinishQuizModel> decryptFinishQuizModel(std::string_view item, std::string_view iv)
{
    return decryptWith(item, iv, keys().finishedQuiz, [](Json &json) {
        json_fields::requireObject(json, "finished quiz");
        // Logged before the build, so the excerpt is there even when fromJson then rejects the
        // object.
        debugLog(logExcerpt(QString::fromStdString(json.dump())));
        return FinishQuizModel::fromJson(json);
    });
}

std::optional<Questions> decryptRCFavAnswer(std::string_view item, std::string_view iv, const QString &keyText)
{
    return decryptWith(item, iv, keyText, [](Json &json) { return Questions::fromJson(std::move(json)); });
}

std::optional<QString> favAnswerKey(const QString &part, const QString &testOrQuiz, const QString &testId)
{
    if (testOrQuiz == QLatin1String("Test")) {
        if (part == QLatin1String("Reading"))
            return keys().reading;
        if (part == QLatin1String("Listening"))
            return keys().listening;
        // A "Test" with another part stops here and never reaches the quiz rule.
        return std::nullopt;
    }
    // For a quiz only the id counts and `part` is not consulted: "Reading", "Quiz" and an id
    // containing "RC" give the Listening key.
    if (testOrQuiz == QLatin1String("Quiz")
        && (testId.contains(QLatin1String("RC")) || testId.contains(QLatin1String("LC"))))
        return keys().listening;
    return std::nullopt;
}

} // namespace quintavel::core::decrypt_data
