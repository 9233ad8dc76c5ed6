#include "VocabMeaningModel.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quintavel::core {

namespace {
std::optional<QString> optionalText(const nlohmann::json &json, const char *key)
{
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        throw std::invalid_argument(std::string("meaning field ") + key + " is not text");
    return QString::fromStdString(it->get<std::string>());
}
} // namespace

VocabMeaningModel VocabMeaningModel::fromJson(const nlohmann::json &json)
{
    if (!json.is_object())
        throw std::invalid_argument("meaning is not an object");
    // Carried by the reply but not kept; they must still be text or null.
    for (const char *key : {"antonym", "comparisonForm", "pluralForm", "verbForm"})
        optionalText(json, key);
    VocabMeaningModel model;
    model.entry = optionalText(json, "entry");
    model.pronunciation = optionalText(json, "pronunciation");
    model.pos = optionalText(json, "pos");
    model.translation = optionalText(json, "translation");
    model.synonym = optionalText(json, "synonym");
    model.ipa = optionalText(json, "ipa");
    model.example = optionalText(json, "example");
    return model;
}

} // namespace quintavel::core
