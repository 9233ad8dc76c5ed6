#pragma once

// The keyboard shortcuts dialog: actions of the key table grouped under their screens,
// each with its keys, in Thai. Opened with the live actions of the window (F1 or "?",
// bound on every window by KeyRouter), or with the whole table (from the profile).

#include "ui/AlertDialog.h"

namespace quintavel::ui {

struct KeyAction;

class ShortcutsSheet : public AlertDialog {
    Q_OBJECT
public:
    // The actions live in the window of `context`; the sheet is open when returned.
    static ShortcutsSheet *openLive(QWidget *context);
    // Every action of the table.
    static ShortcutsSheet *openAll(QWidget *context);
    // The sheet open in the window of `context`, if any.
    static ShortcutsSheet *openIn(const QWidget *context);

private:
    ShortcutsSheet(QWidget *context, const QList<const KeyAction *> &actions);
};

} // namespace quintavel::ui
