#pragma once

#include "ui/ModalOverlay.h"
#include "ui/Navigator.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace quintavel::testing {

// A shown window with a navigator whose home is a labelled page, as the root has it.
struct LoginWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ui::Navigator *navigator = nullptr;
    QWidget *home = nullptr;

    explicit LoginWindow(QSize size = {1280, 720})
    {
        window->resize(size);
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        navigator = new ui::Navigator(window.get());
        layout->addWidget(navigator);
        home = new QLabel(QStringLiteral("home"));
        navigator->push(home);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("test window not exposed");
    }

    // Saves what the window shows as build/screenshots/<name>-<w>x<h>.png.
    void screenshot(const QString &name) const
    {
        const QDir dir(QStringLiteral(QUINTAVEL_BIN_DIR "/../screenshots"));
        dir.mkpath(QStringLiteral("."));
        window->grab().save(dir.filePath(
            QStringLiteral("%1-%2x%3.png").arg(name).arg(window->width()).arg(window->height())));
    }

    QWidget *push(QWidget *screen)
    {
        navigator->push(screen);
        QCoreApplication::processEvents();
        return screen;
    }
};

// The visible button (push or tool button) whose text or accessible name is `name`.
inline QAbstractButton *visibleButton(const QWidget *root, const QString &name)
{
    for (auto *button : root->findChildren<QAbstractButton *>())
        if (button->isVisible() && (button->text() == name || button->accessibleName() == name))
            return button;
    return nullptr;
}

// Whether a visible label of root shows exactly text.
inline bool showsText(const QWidget *root, const QString &text)
{
    for (auto *label : root->findChildren<QLabel *>())
        if (label->isVisible() && label->text() == text)
            return true;
    return false;
}

inline ui::ModalOverlay *topOverlay(const QWidget *context)
{
    const auto overlays = ui::ModalOverlay::openOverlays(context);
    return overlays.isEmpty() ? nullptr : overlays.last();
}

} // namespace quintavel::testing
