#pragma once

#include "core/models/CourseModel.h"
#include "ui/PlainScreen.h"

namespace quintavel::screens {

class VdoDetailTwo;

// A lesson: the bar with the course title over the lesson's body. Closing it disposes
// the video player first, so the sound stops at once, before the page slides away.
class VdoScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    VdoScreen(const QString &courseTitle, const QList<core::VdoCourseModel> &records, QWidget *parent = nullptr);
    VdoDetailTwo *detail() const { return m_detail; }

private:
    VdoDetailTwo *m_detail;
};

} // namespace quintavel::screens
