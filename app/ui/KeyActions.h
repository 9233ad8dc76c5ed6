#pragma once

// Every keyboard action of the program, in one table: a stable id, a Thai and an English
// label, the default keys, the screens where it can be live, and whether the whole screen
// answers it or only one focused control. Screens bind their handlers to ids with bind(),
// which makes a QAction of the table's keys, and never name a key themselves, so the table
// can be listed (the shortcuts sheet, the README), and a key given two meanings where both
// can be live is found by conflicts(). KeyRouter decides between live actions. Qt's own
// focus keys (Tab) and text entry are not actions.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QKeyEvent;
class QWidget;

namespace quintavel::ui {

// Where an action can be live. `anywhere` actions are live on every screen.
enum class ScreenKind {
    testPage,    // the test and quiz pages (a full exam's too)
    vocabQuiz,   // the vocabulary quiz
    vocabReview, // the vocabulary review cards
    wordList,    // a vocabulary list
    video,       // a course lesson's video
    chart,       // the score trend chart of the analytics
    signIn,      // the sign-in screen opened over another
    dialog,      // any open dialog or sheet (it takes the keys of the screen below)
    picker,      // the wheel picker sheet
    anywhere,
};

struct KeyAction {
    QString id;
    QString thai;
    QString english;
    QList<QKeySequence> keys;
    QList<ScreenKind> screens; // the first one is the group it is listed under
    // Empty: the whole screen answers. Otherwise the kind of control that answers while it
    // has the focus; a focused control takes its keys before the screen's. "button" and
    // "slider" are Qt's own controls, which KeyRouter gives the keys to; the other kinds
    // bind their actions themselves.
    QString focusedControl;
};

struct KeyConflict {
    QString first;
    QString second;
    QKeySequence key;
};

class KeyActions {
public:
    static const QList<KeyAction> &all();
    // Null for an unknown id.
    static const KeyAction *find(const QString &id);
    static const KeyAction &get(const QString &id); // the id must be in the table

    // Whether `key` (one combination, as an event or a fallback gives it) is one of the
    // action's keys. Shift is part of a symbol such as "?", so it is not required on those;
    // the keypad's digits and Enter are the main ones.
    static bool matches(const KeyAction &action, QKeyCombination key);
    static bool matches(const QString &id, const QKeyEvent *event);

    // The action as a QAction on `owner` with the table's keys, calling `handler` when
    // triggered. The whole screen's actions are live while the owner shows in the active
    // window; a focused control's while the owner or a child of it has the focus.
    static QAction *bind(QWidget *owner, const QString &id, const std::function<void()> &handler);
    // The table's id of an action made by bind(); empty for any other.
    static QString idOf(const QAction *action);
    // The actions bound in the window of `context`, shown and enabled, that are not held off
    // by an open dialog: a dialog takes the keys of what lies under it, so with one open only
    // its own actions and the ones live anywhere are left. With `focus`, a focused control's
    // actions are left only while it has the focus.
    static QList<QAction *> boundIn(const QWidget *context, const QWidget *focus, bool withFocus);
    // The actions live in the window holding `context`, for the sheet: the focused controls'
    // whatever has the focus; in table order within each group, groups in kind order.
    static QList<const KeyAction *> liveIn(const QWidget *context);
    // The actions `keep` accepts, grouped by their first screen kind (groups in kind order,
    // table order within each): the order the shortcuts sheet lists them in.
    static QList<const KeyAction *> grouped(const std::function<bool(const KeyAction &)> &keep);

    // Pairs of actions that can be live at one time and share a key, where neither is
    // taken first by a focused control: on one screen, a dialog with the sheet in it, or
    // anywhere with any other.
    static QList<KeyConflict> conflicts(const QList<KeyAction> &actions);

    // The keys as printed for a person: keypad twins left out, Return shown as Enter;
    // arrows in Thai when `thai`.
    static QStringList keyTexts(const KeyAction &action, bool thai);
    static QString groupTitle(ScreenKind kind, bool thai);
    // The README's keyboard table (markdown, ends with a newline).
    static QString markdownTable();
};

} // namespace quintavel::ui
