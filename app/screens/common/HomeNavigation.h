#pragma once

class QWidget;

namespace quintavel::screens {

// Replaces the whole navigation stack of context's window by a fresh tab bar page,
// which opens on Home (after sign-in, after leaving the sign-in page, after sign-out).
void replaceStackWithHome(QWidget *context);

} // namespace quintavel::screens
