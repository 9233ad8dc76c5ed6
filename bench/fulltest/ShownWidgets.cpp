/*
 * Walks the trees of the program's top-level windows and gives visible widgets the names they are
 * searched by. matching filters the list that all builds afresh on each call, so nothing is
 * remembered between calls. The pointers handed out are plain ones and hold only while their
 * widgets live, so search again after the event loop has run.
 */
#include "ShownWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWidget>

namespace quintavel::bench {

namespace {

void collectShowing(QWidget *widget, QList<QWidget *> &out)
{
    if (!widget->isVisible())
        return; // nothing below a hidden widget shows
    out << widget;
    // Layouts and other plain objects are children too; isWidgetType is what makes the static_cast
    // valid.
    for (QObject *child : widget->children())
        if (child->isWidgetType())
            collectShowing(static_cast<QWidget *>(child), out);
}

QString plainLabelText(const QLabel *label)
{
    const QString text = label->text();
    // For AutoText the label's format is guessed from its text, so tags never become part of a
    // name.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// "Save && &Exit" becomes "Save & Exit".
QString withoutMnemonic(QString text)
{
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i < text.size();
         i = text.indexOf(QLatin1Char('&'), i + 1))
        text.remove(i, 1); // "&&" keeps one ampersand: the search goes on after it
    return text;
}

} // namespace

QString NameQuery::describe() const
{
    return whole ? QStringLiteral("named \"%1\"").arg(text) : QStringLiteral("containing \"%1\"").arg(text);
}

QString ShownWidgets::nameOf(const QWidget *widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return withoutMnemonic(button->text());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return plainLabelText(label);
    return {};
}

QList<QWidget *> ShownWidgets::all()
{
    QList<QWidget *> showing;
    for (QWidget *window : QApplication::topLevelWidgets())
        collectShowing(window, showing);
    return showing;
}

QList<QWidget *> ShownWidgets::matching(const NameQuery &query)
{
    QList<QWidget *> found;
    for (QWidget *widget : all())
        if (query.matches(nameOf(widget)))
            found << widget;
    return found;
}

} // namespace quintavel::bench
