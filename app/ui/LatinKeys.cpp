#include "ui/LatinKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace quintavel::ui::LatinKeys {

namespace {

// Linux key codes (evdev + 8) 10 to 61, as the US layout prints them, unshifted and shifted;
// a space for a code that is not a printing key.
constexpr int kFirstCode = 10;
constexpr char kUnshifted[] = "1234567890-=  qwertyuiop[]  asdfghjkl;'` \\zxcvbnm,./";
constexpr char kShifted[] = "!@#$%^&*()_+  QWERTYUIOP{}  ASDFGHJKL:\"~ |ZXCVBNM<>?";
static_assert(sizeof kUnshifted == sizeof kShifted);

bool linuxKeyCodes()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))
        || platform == QLatin1String("offscreen");
}

bool latinLetterOrDigit(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

} // namespace

std::optional<QKeyCombination> fallback(const QKeyEvent *event)
{
    const int index = int(event->nativeScanCode()) - kFirstCode;
    if (!linuxKeyCodes() || index < 0 || index >= int(sizeof kUnshifted) - 1 || latinLetterOrDigit(event->key()))
        return std::nullopt;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const char unshifted = kUnshifted[index];
    if (unshifted == ' ')
        return std::nullopt;
    const bool letter = unshifted >= 'a' && unshifted <= 'z';
    // A letter keeps Shift as a modifier of its own; a symbol takes it into itself ("?").
    int key = letter ? unshifted - 'a' + Qt::Key_A : (shift ? kShifted[index] : unshifted);
    Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!letter && shift)
        modifiers &= ~Qt::ShiftModifier;
    if (key == event->key())
        return std::nullopt;
    return QKeyCombination(modifiers, Qt::Key(key));
}

} // namespace quintavel::ui::LatinKeys
