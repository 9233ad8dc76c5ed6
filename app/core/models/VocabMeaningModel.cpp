/*
 * Converts one word meaning between JSON and a struct of optional texts. Reading checks the object
 * and the unkept keys before filling the model, so a wrong type in either group throws and no
 * partial meaning is returned. Writing puts out the kept keys only.
 */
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

Json VocabMeaningModel::toJson() const
{
    auto text = [](const std::optional<QString> &value) -> Json {
        // Only an absent value becomes null; an empty text is written as "", so the two stay
        // distinct.
        return value ? Json(value->toStdString()) : Json(nullptr);
    };
    Json json = Json::object();
    json["entry"] = text(entry);
    json["pronunciation"] = text(pronunciation);
    json["pos"] = text(pos);
    json["translation"] = text(translation);
    json["synonym"] = text(synonym);
    json["ipa"] = text(ipa);
    json["example"] = text(example);
    return json;
}

} // namespace quintavel::core
