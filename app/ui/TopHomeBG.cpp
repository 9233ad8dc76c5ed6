/*
 * Paints a gradient banner with a curved lower edge behind a centred title label. The shapes are
 * worked out from the current width and height at each paint, so they follow a resize, while the
 * layout keeps the title at the top.
 */
#include "ui/TopHomeBG.h"

#include "ui/Theme.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quintavel::ui {

TopHomeBG::TopHomeBG(const QString &title, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("topHomeBG"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing::xl, Spacing::l, Spacing::xl, Spacing::m);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("bannerTitle"));
    m_title->setAccessibleName(title);
    Theme::apply(m_title, TextRole::DisplayLarge);
    m_title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(m_title);
    layout->addStretch(1);
}

QString TopHomeBG::title() const { return m_title->text(); }

// Given in the banner's own coordinates and valid once the layout has placed the label.
// QRect::bottom() is the last row inside: a label at y 24 with height 40 gives 63.
int TopHomeBG::titleBottom() const { return m_title->geometry().bottom(); }

void TopHomeBG::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, Colors::primaryDark);
    g.setColorAt(1, Colors::primary.lighter(125));
    // A soft curve at the bottom edge.
    QPainterPath path;
    const qreal w = width(), h = height();
    path.moveTo(0, 0);
    path.lineTo(w, 0);
    path.lineTo(w, h - 28);
    // The curve goes only halfway to its control point: the sides end at h - 28 and the middle
    // reaches h - 4, so it stays inside the widget.
    path.quadTo(w / 2, h + 20, 0, h - 28);
    path.closeSubpath();
    p.fillPath(path, g);
    // Two faint circles give the banner some depth.
    p.setPen(Qt::NoPen);
    // An alpha of 22 out of 255 is about 9% white.
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(w * 0.9, h * 0.15), h * 0.55, h * 0.55);
    p.drawEllipse(QPointF(w * 0.08, h * 0.8), h * 0.35, h * 0.35);
}

} // namespace quintavel::ui
