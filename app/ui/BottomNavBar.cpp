/*
 * Draws a row of equally wide items and reports taps by index. A click on an item only emits
 * tapped(); the highlight moves when setSelected() is called on the bar, which passes the new
 * state to its items and has them repaint. Selection is therefore a flag of its own, separate from
 * the button's checked state.
 */
#include "ui/BottomNavBar.h"

#include "ui/Icon.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace quintavel::ui {

BottomNavItem::BottomNavItem(const QString &label, const QString &iconName, QWidget *parent)
    : QAbstractButton(parent), m_icon(iconName)
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setCheckable(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BottomNavItem::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

// The positions follow from the item's size. At 96 by 64 the pill starts at x = 48 - 30 = 18 and
// is 60 by 28, the icon starts at x = (96 - 24) / 2 = 36, and the label gets the 26 pixels below y
// = 36.
void BottomNavItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fg = m_selected ? Colors::primary : Colors::mutedText;
    const int iconSize = 24;
    const int top = 8;
    const QRectF pill(width() / 2.0 - 30, top - 2, 60, iconSize + 4);
    if (m_selected) {
        QPainterPath path;
        path.addRoundedRect(pill, 14, 14);
        p.fillPath(path, QColor(Colors::primary.red(), Colors::primary.green(), Colors::primary.blue(), 30));
    } else if (underMouse() || hasFocus()) {
        QPainterPath path;
        path.addRoundedRect(pill, 14, 14);
        p.fillPath(path, QColor(0, 0, 0, 14));
    }
    p.drawPixmap(QPointF((width() - iconSize) / 2.0, top), Icon::pixmap(m_icon, fg, iconSize, devicePixelRatioF()));
    QFont f = Theme::font(TextRole::BodyMedium);
    f.setPixelSize(13);
    f.setWeight(m_selected ? QFont::Bold : QFont::Normal);
    p.setFont(f);
    p.setPen(fg);
    p.drawText(QRect(0, top + iconSize + 4, width(), height() - top - iconSize - 6), Qt::AlignHCenter | Qt::AlignTop,
               text());
}

BottomNavBar::BottomNavBar(const QList<Item> &items, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("bottomNavBar"));
    setFixedHeight(64);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new BottomNavItem(items.at(i).label, items.at(i).iconName, this);
        item->setObjectName(items.at(i).objectName);
        layout->addWidget(item);
        m_items << item;
        // The index is captured by value, so each item keeps reporting its own position after the
        // loop has moved on.
        connect(item, &BottomNavItem::clicked, this, [this, i] { emit tapped(i); });
    }
}

// An index that matches no item, such as the initial -1, leaves every item unselected. No signal
// is emitted, so a tapped() handler can call this without causing a loop.
void BottomNavBar::setSelected(int index)
{
    m_selected = index;
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setSelected(i == index);
}

void BottomNavBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Colors::surface);
    p.setPen(Colors::divider);
    p.drawLine(0, 0, width(), 0);
}

} // namespace quintavel::ui
