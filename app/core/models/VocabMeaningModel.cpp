#include "VocabMeaningModel.h"

namespace quintavel::core {

using namespace json_fields;

VocabMeaningModel VocabMeaningModel::fromJson(const Json &json)
{
    requireObject(json, "meaning");
    // Carried by the reply but not kept; they must still be text or null.
    for (const char *key : {"antonym", "comparisonForm", "pluralForm", "verbForm"})
        requireTextOrNull(json, key);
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
