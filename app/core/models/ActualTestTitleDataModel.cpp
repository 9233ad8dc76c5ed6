/*
 * Reads a catalogue entry key by key; an absent key and a null both give an empty optional, and
 * the first wrong type ends the read.
 */
#include "core/models/ActualTestTitleDataModel.h"

namespace quintavel::core {

ActualTestTitleDataModel ActualTestTitleDataModel::fromJson(const Json &json)
{
    using namespace json_fields;
    requireObject(json, "test title");
    ActualTestTitleDataModel model;
    model.title = optionalText(json, "title");
    model.imageLink = optionalText(json, "imageLink");
    model.detailsLink = optionalText(json, "detailsLink");
    model.rcOrLCID = optionalText(json, "rcOrLCID");
    model.soundLink = optionalText(json, "soundLink");
    // Only a JSON integer passes: 2.0 and "2" both throw.
    model.index = optionalInteger(json, "index");
    model.displayTitle = optionalText(json, "displayTitle");
    requireTextOrNull(json, "pdfLink");
    return model;
}

} // namespace quintavel::core
