/*
 * Setters, normalise() and show() log their bare name, without arguments; the getters read the
 * public fields back and leave no trace in `calls`.
 */
#pragma once

#include "quintavel/api/WindowManager.h"

#include <QStringList>

namespace quintavel::testing {

// Records every call in order (as words in `calls`) and keeps the values set.
class FakeWindowManager : public api::WindowManager {
    Q_OBJECT
public:
    using api::WindowManager::WindowManager;

    QStringList calls;
    QString currentTitle;
    TitleBarStyle style = TitleBarStyle::Hidden;
    QSize minimum;
    qreal minimumRatio = 0;
    // Starts true, so a false here shows that setSkipTaskbar(false) ran, unless a test wrote the
    // field itself.
    bool skipTaskbar = true;
    bool visible = false;
    // No method writes this or `currentSize`: a test sets them directly to choose what
    // devicePixelRatio() and size() report.
    qreal ratio = 1.0;
    QSize currentSize{1280, 720};

    void setTitle(const QString &title) override { calls << "setTitle"; currentTitle = title; }
    QString title() const override { return currentTitle; }
    void setTitleBarStyle(TitleBarStyle s) override { calls << "setTitleBarStyle"; style = s; }
    void setMinimumSize(QSize logical, qreal devicePixelRatio) override
    {
        calls << "setMinimumSize";
        // Stored unscaled: 800x600 at a ratio of 1.5 reads back from minimumSize() as 800x600.
        minimum = logical;
        minimumRatio = devicePixelRatio;
    }
    QSize minimumSize() const override { return minimum; }
    void setSkipTaskbar(bool skip) override { calls << "setSkipTaskbar"; skipTaskbar = skip; }
    void normalise() override { calls << "normalise"; }
    void show() override { calls << "show"; visible = true; }
    bool isVisible() const override { return visible; }
    qreal devicePixelRatio() const override { return ratio; }
    QSize size() const override { return currentSize; }
};

} // namespace quintavel::testing
