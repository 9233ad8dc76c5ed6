#pragma once

// Every keyboard action of the program, in one table: a stable id, a Thai and an English
// label, the default keys, the screens where it can be live, and whether the whole screen
// answers it or only one focused control. Screens bind their handlers to ids (bind() for a
// shortcut, matches() inside a key handler) and never name a key themselves, so the table
// can be listed (the shortcuts sheet, the README), and a key given two meanings on one
// screen is found by conflicts(). Qt's own focus keys (Tab, space on a button) and text
// entry are not actions.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QKeyEvent;
class QShortcut;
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
    // has the focus; a focused control takes its keys before the screen's.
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

    // Whether `event` is one of the action's keys. Shift is part of a symbol such as "?",
    // so it is not required to match on those keys.
    static bool matches(const QString &id, const QKeyEvent *event);
    // The first of `ids` that `event` matches; empty when none does.
    static QString matching(const QKeyEvent *event, const QStringList &ids);

    // A shortcut per key of the action on `owner`, calling `handler`; the owner is marked
    // as offering the action.
    static QList<QShortcut *> bind(QWidget *owner, const QString &id, Qt::ShortcutContext context,
                                   const std::function<void()> &handler);
    // Marks `owner` as answering the actions in its own key handler.
    static void declare(QWidget *owner, const QStringList &ids);
    // The actions live in the window holding `context`: those offered by its visible widgets,
    // then the ones live anywhere; in table order within each group, groups in kind order.
    static QList<const KeyAction *> liveIn(const QWidget *context);
    // The actions `keep` accepts, grouped by their first screen kind (groups in kind order,
    // table order within each): the order the shortcuts sheet lists them in.
    static QList<const KeyAction *> grouped(const std::function<bool(const KeyAction &)> &keep);

    // Pairs of actions that can be live on one screen and share a key, where neither is
    // taken first by a different focused control.
    static QList<KeyConflict> conflicts(const QList<KeyAction> &actions);

    // The keys as printed for a person: keypad twins left out, Return shown as Enter;
    // arrows in Thai when `thai`.
    static QStringList keyTexts(const KeyAction &action, bool thai);
    static QString groupTitle(ScreenKind kind, bool thai);
    // The README's keyboard table (markdown, ends with a newline).
    static QString markdownTable();
};

} // namespace quintavel::ui
