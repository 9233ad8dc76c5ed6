#pragma once

// The list of large entry cards of a menu page. Entry i shows titles[i] beside the page's
// icon; tapping it pushes screens[i]() on the navigator, or calls the page's own tap
// handler with i. The list scrolls vertically when the cards do not fit.

#include <QAbstractButton>
#include <QColor>
#include <QScrollArea>
#include <functional>

namespace quintavel::ui {

using ScreenFactory = std::function<QWidget *()>;
using EntryTap = std::function<void(int index)>;

// One card; the whole card is the button. Its accessible name is its title.
class EntryCard : public QAbstractButton {
    Q_OBJECT
public:
    EntryCard(const QString &title, const QString &iconName, const QColor &color, QWidget *parent = nullptr);
    // A short line under the title (what waits there, say); empty for none. Its
    // accessible description carries it, the name stays the title.
    void setNote(const QString &note);
    QString note() const { return m_note; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect(int width) const;
    int textHeight(int width) const;
    QString m_iconName;
    QString m_note;
    QColor m_color;
};

class HomeCollectionView : public QScrollArea {
    Q_OBJECT
public:
    // `titles` and `screens` have the same length (extra items of either are ignored).
    HomeCollectionView(const QStringList &titles, const QString &iconName, const QColor &color,
                       const QList<ScreenFactory> &screens, QWidget *parent = nullptr);
    // For a page that decides itself what a tap does (a check before opening, say).
    HomeCollectionView(const QStringList &titles, const QString &iconName, const QColor &color, EntryTap onTap,
                       QWidget *parent = nullptr);

    QList<EntryCard *> cards() const { return m_cards; }
    // Space kept free above the first card (the part of the banner the list lies over).
    void setTopInset(int px);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<EntryCard *> m_cards;
    EntryTap m_onTap;
    QWidget *m_content;
};

} // namespace quintavel::ui
