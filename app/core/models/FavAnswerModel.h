#pragma once

#include "core/models/JsonFields.h"

#include <QList>
#include <QString>
#include <optional>

namespace quintavel::core {

// The favourites of one test or quiz as the server lists them. Reading is strict:
// fromJson throws JsonReadError naming the key whose value has the wrong type.

// A name under which a group is listed; the first one names the group on screen.
struct DisplayTitleItem {
    QString displayTitle;

    static DisplayTitleItem fromJson(const Json &json);
};

// One saved question of a group.
struct FavAnswerItem {
    QString questionTitle;

    static FavAnswerItem fromJson(const Json &json);
};

struct FavAnswerModelWithDisplayTitle {
    QList<DisplayTitleItem> displayTitle;
    QList<FavAnswerItem> favAnswer;

    static FavAnswerModelWithDisplayTitle fromJson(const Json &json);
};

// One group: the favourites saved under one test or quiz id (`docid`).
struct FavAnswerModel {
    std::optional<QString> docid;
    FavAnswerModelWithDisplayTitle data;

    // The group's name: its first display title, or "" when it has none.
    QString groupTitle() const;

    static FavAnswerModel fromJson(const Json &json);
};

} // namespace quintavel::core
