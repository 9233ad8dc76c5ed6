#pragma once

#include "core/crypto/EncryptedList.h"
#include "core/models/ActualListeningQuestionDetailModel.h"
#include "core/models/ActualTestTitleDataModel.h"
#include "core/models/FinishQuizModel.h"
#include "core/models/Questions.h"
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "core/models/TitlePageDataModel.h"

#include <QString>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// Turns one encrypted content item into one record. Each operation takes the item
// (Base64) and the response's IV (hexadecimal), decrypts with its payload key from
// the settings, parses the JSON and builds the record. On any failure it writes
// "Decryption or JSON parsing failed: " and the cause to the log and returns nothing;
// none of them throws.
namespace quintavel::core::decrypt_data {

std::optional<ActualTestTitleDataModel> decryptTestTitle(std::string_view item, std::string_view iv);
std::optional<ActualListeningQuestionDetailModel> decryptLCTest(std::string_view item, std::string_view iv);
// Reading tests and quizzes: a quiz id (it contains "Quiz") carries the section as the
// first element of an array, a test id as the object itself.
std::optional<QuizTopSectionDataAndQuestionDetailsModel> decryptRCTest(std::string_view item, std::string_view iv,
                                                                       const QString &testId);
std::optional<TitlePageDataModel> decryptQuizTitle(std::string_view item, std::string_view iv);
// Also writes the decrypted object to the log.
std::optional<FinishQuizModel> decryptFinishQuizModel(std::string_view item, std::string_view iv);
// A favourite's question under the key its caller picked (favAnswerKey).
std::optional<Questions> decryptRCFavAnswer(std::string_view item, std::string_view iv, const QString &keyText);

// The key for a favourite's detail: "Reading" + "Test" takes the Reading key,
// "Listening" + "Test" the Listening key; with "Quiz", a test id containing "RC" or
// "LC" takes the Listening key. Any other combination has no key.
std::optional<QString> favAnswerKey(const QString &part, const QString &testOrQuiz, const QString &testId);

// The caller's side of an encrypted list: each item in order through `decrypt`
// (item, iv) -> optional record; items that give no record are skipped.
template <typename Decrypt>
auto decryptAll(const EncryptedList &list, Decrypt &&decrypt)
{
    using Result = std::invoke_result_t<Decrypt &, std::string_view, std::string_view>;
    std::vector<typename Result::value_type> records;
    records.reserve(list.items.size());
    for (const std::string &item : list.items) {
        if (auto record = decrypt(std::string_view(item), std::string_view(list.iv)))
            records.push_back(std::move(*record));
    }
    return records;
}

} // namespace quintavel::core::decrypt_data
