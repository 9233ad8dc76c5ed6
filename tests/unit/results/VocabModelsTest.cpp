/*
 * Checks how vocabulary records are read from JSON. Optional text in a meaning may be missing or
 * null, but a listed field of another type raises JsonReadError, and the status and word records
 * cannot do without their text.
 */
#include "core/models/VocabList.h"
#include "core/models/VocabMeaningModel.h"
#include "core/models/VocabSaveWordStatus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quintavel::core;
using json = quintavel::core::Json;

namespace {

TEST(VocabMeaningModel, ReadsTextFieldsAndTreatsMissingOrNullAsAbsent)
{
    // `synonym` is null and `example` is missing, and both must read as absent. The number under
    // `other` does no harm because that key is not one the model reads.
    const auto model = VocabMeaningModel::fromJson(json::parse(R"({
        "entry": "desk", "pronunciation": "เด็สค", "pos": "noun", "translation": "โต๊ะทำงาน",
        "synonym": null, "ipa": "/desk/", "antonym": null, "verbForm": "x", "other": 5})"));
    EXPECT_EQ(model.entry, QStringLiteral("desk"));
    EXPECT_EQ(model.translation, QStringLiteral("โต๊ะทำงาน"));
    EXPECT_EQ(model.ipa, QStringLiteral("/desk/"));
    EXPECT_FALSE(model.synonym.has_value());
    EXPECT_FALSE(model.example.has_value());
}

TEST(VocabMeaningModel, AnyListedKeyOfAnotherTypeIsRejected)
{
    for (const char *key : {"entry", "pos", "translation", "example", "antonym", "comparisonForm", "pluralForm", "verbForm"}) {
        // Starts from a valid object, so the number stored under `key` is the only reason to
        // reject it.
        json value = {{"entry", "desk"}};
        value[key] = 3;
        EXPECT_THROW(VocabMeaningModel::fromJson(value), JsonReadError) << key;
    }
    EXPECT_THROW(VocabMeaningModel::fromJson(json::array()), JsonReadError);
}

TEST(VocabRecords, StatusAndWordNeedTheirText)
{
    EXPECT_EQ(VocabSaveWordStatus::fromJson({{"status", "success"}}).status, QStringLiteral("success"));
    EXPECT_EQ(VocabList::fromJson({{"word", "desk"}}).word, QStringLiteral("desk"));
    for (const json &bad : {json::object(), json{{"status", 1}}, json("success")})
        EXPECT_THROW(VocabSaveWordStatus::fromJson(bad), JsonReadError) << bad.dump();
    for (const json &bad : {json::object(), json{{"word", nullptr}}, json("desk")})
        EXPECT_THROW(VocabList::fromJson(bad), JsonReadError) << bad.dump();
}

} // namespace
