/*
 * Keeps the last button list it was given and counts the calls, so setting the same list twice
 * still shows in the count.
 */
#pragma once

#include "quintavel/api/Taskbar.h"

namespace quintavel::testing {

class FakeTaskbar : public api::Taskbar {
    Q_OBJECT
public:
    using api::Taskbar::Taskbar;
    int setCalls = 0;
    QList<api::ThumbnailButton> buttons;
    void setThumbnailToolbar(const QList<api::ThumbnailButton> &b) override
    {
        ++setCalls;
        buttons = b;
    }
    QList<api::ThumbnailButton> thumbnailToolbar() const override { return buttons; }
};

} // namespace quintavel::testing
