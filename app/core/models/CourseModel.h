#pragma once

#include "core/models/JsonFields.h"

#include <QList>
#include <QString>
#include <optional>

namespace quintavel::core {

// One lesson entry of a course: its title and the video name the lesson's record is
// asked for by.
struct CourseListModel {
    std::optional<QString> title;
    std::optional<QString> link;

    // Throws JsonReadError unless an object whose title and link are text or null; an
    // `id` must be text or absent and is not kept.
    static CourseListModel fromJson(const Json &json);
};

// One course of the web site API. Only the first course of a reply carries its lessons.
struct CourseModel {
    std::optional<QString> title;
    std::optional<QString> description;
    QList<CourseListModel> lessons;

    // Reads title and description; the lessons are read by listFromJson for the first.
    static CourseModel fromJson(const Json &json);
    // Every element of the reply as one course, the first one's `list` as its lessons.
    // Throws JsonReadError for a reply of another shape (an empty array included).
    static QList<CourseModel> listFromJson(const Json &reply);
};

// One video of a lesson.
struct VDODetail {
    std::optional<QString> vdoLink;           // the video stream
    std::optional<QString> topDescription;
    std::optional<QString> PDFlink;           // the lesson's document
    std::optional<QString> bottomDescription;

    static VDODetail fromJson(const Json &json);
};

// One element of a lesson's video reply. Only the first carries its videos.
struct VdoCourseModel {
    std::optional<QString> status;
    QList<VDODetail> videos;

    static VdoCourseModel fromJson(const Json &json);
    // Every element of the reply as one record, the first one's `data` as its videos.
    // Throws JsonReadError for a reply of another shape (an empty array included).
    static QList<VdoCourseModel> listFromJson(const Json &reply);
};

} // namespace quintavel::core
