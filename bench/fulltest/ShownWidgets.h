#pragma once

// What the program's windows show, read from the widget tree the way an assistive
// technology reads it, but in process: a control by its accessible name (or, without
// one, its text), and only widgets that are showing.

#include <QList>
#include <QString>

class QWidget;

namespace quintavel::bench {

// A name to look for: the whole name, or a part of it.
struct NameQuery {
    QString text;
    bool whole = true;

    bool matches(const QString &name) const { return whole ? name == text : name.contains(text); }
    QString describe() const;
};

inline NameQuery named(const QString &text) { return {text, true}; }
inline NameQuery containing(const QString &text) { return {text, false}; }

class ShownWidgets {
public:
    // The accessible name set on the widget, else a button's or a label's text as plain
    // text (a mnemonic's ampersand dropped), as Qt gives it to assistive technology.
    static QString nameOf(const QWidget *widget);

    // Every showing widget, in tree order (a parent before its children, children in
    // their order), from each visible top-level window.
    static QList<QWidget *> all();

    // The showing widgets whose name matches, in tree order: an overlay opened over a
    // screen comes after the screen's controls.
    static QList<QWidget *> matching(const NameQuery &query);
};

} // namespace quintavel::bench
