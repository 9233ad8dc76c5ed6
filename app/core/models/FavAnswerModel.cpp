/*
 * Reads a favourites group from the outside in: the group requires its data object, which requires
 * two lists, whose elements are read one by one. An error at any depth throws through all levels,
 * so a group is read whole or not at all.
 */
#include "core/models/FavAnswerModel.h"

namespace quintavel::core {

namespace {

// Works for any item type with a static fromJson; an empty list is accepted, an absent one throws.
template <typename Item>
QList<Item> readList(const Json &object, const char *key)
{
    const Json &list = json_fields::requiredArray(object, key);
    QList<Item> items;
    items.reserve(qsizetype(list.size()));
    for (const Json &element : list)
        items.append(Item::fromJson(element));
    return items;
}

} // namespace

DisplayTitleItem DisplayTitleItem::fromJson(const Json &json)
{
    json_fields::requireObject(json, "display title item");
    return {json_fields::requiredText(json, "displayTitle")};
}

FavAnswerItem FavAnswerItem::fromJson(const Json &json)
{
    json_fields::requireObject(json, "favourite item");
    return {json_fields::requiredText(json, "questionTitle")};
}

FavAnswerModelWithDisplayTitle FavAnswerModelWithDisplayTitle::fromJson(const Json &json)
{
    json_fields::requireObject(json, "favourite group data");
    FavAnswerModelWithDisplayTitle model;
    model.displayTitle = readList<DisplayTitleItem>(json, "displayTitle");
    model.favAnswer = readList<FavAnswerItem>(json, "favAnswer");
    return model;
}

FavAnswerModel FavAnswerModel::fromJson(const Json &json)
{
    json_fields::requireObject(json, "favourite group");
    FavAnswerModel model;
    model.docid = json_fields::optionalText(json, "docid");
    model.data = FavAnswerModelWithDisplayTitle::fromJson(json_fields::requiredObject(json, "data"));
    return model;
}

QString FavAnswerModel::groupTitle() const
{
    // The reader accepts an empty title list, and first() needs an element, so emptiness is tested
    // before it.
    return data.displayTitle.isEmpty() ? QString() : data.displayTitle.first().displayTitle;
}

} // namespace quintavel::core
