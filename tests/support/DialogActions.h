#pragma once

#include "ui/ModalOverlay.h"

#include <QPushButton>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

namespace quintavel::testing {

// Clicks the action labelled `text` of the topmost dialog or sheet open over `context`'s window;
// fails the test when no dialog is open or it has no such action.
inline void pressInDialog(QWidget *context, const QString &text)
{
    const auto overlays = ui::ModalOverlay::openOverlays(context);
    ASSERT_FALSE(overlays.isEmpty()) << "no dialog or sheet is open";
    for (auto *button : overlays.last()->findChildren<QPushButton *>()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    FAIL() << "no action " << text.toStdString();
}

} // namespace quintavel::testing
