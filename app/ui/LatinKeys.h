#pragma once

// The key a press would be on the US layout, from the physical key it came from. Qt's
// shortcut map falls back to a Latin letter only where the learner's layout gives a
// non-Latin one: the Thai layout's digit row gives "ๅ", "/", "-", "ภ", and its Shift+"/"
// gives "ฦ", so the digits 2 and 3 and "?" would not reach their actions. The key codes are
// Linux's (evdev, as X11 and Wayland give them, plus 8); elsewhere there is no fallback.

#include <QKeyCombination>

#include <optional>

class QKeyEvent;

namespace quintavel::ui::LatinKeys {

// The US key of `event`'s physical key with its modifiers (Shift taken into the symbol it
// types), when it differs from the key the layout gave and that key is not itself a Latin
// letter or digit (a French layout's letters stay as typed).
std::optional<QKeyCombination> fallback(const QKeyEvent *event);

} // namespace quintavel::ui::LatinKeys
