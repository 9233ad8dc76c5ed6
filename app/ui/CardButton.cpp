/*
 * Paints a card that acts as one button and holds its content in a vertical layout. The size hints
 * come from that layout, and an optional aspect ratio is kept by raising the minimum height
 * whenever the width changes. titleCard() builds on this with one or two centred labels.
 */
#include "ui/CardButton.h"

#include "ui/Theme.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

namespace quintavel::ui {

CardButton::CardButton(const QString &accessibleName, QWidget *parent) : QAbstractButton(parent)
{
    setAccessibleName(accessibleName);
    setText(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(Spacing::m, Spacing::m, Spacing::m, Spacing::m);
    m_layout->setSpacing(Spacing::s);
}

void CardButton::setBorderColor(const QColor &color)
{
    m_border = color;
    update();
}

QSize CardButton::sizeHint() const { return m_layout->sizeHint(); }
QSize CardButton::minimumSizeHint() const { return m_layout->minimumSize(); }

void CardButton::setAspectRatio(double widthOverHeight)
{
    m_aspect = widthOverHeight;
    // Turning the ratio off has to clear the minimum height that an earlier ratio left behind.
    // Otherwise the resize handler is called without an event, just to apply the new ratio to the
    // current width.
    if (m_aspect <= 0)
        setMinimumHeight(0);
    else
        resizeEvent(nullptr);
}

void CardButton::resizeEvent(QResizeEvent *event)
{
    if (event)
        QAbstractButton::resizeEvent(event);
    if (m_aspect <= 0)
        return;
    // The content's minimum wins over the ratio. A card 300 wide with ratio 1.5 gets 300 / 1.5 =
    // 200, but 240 if its content needs 240.
    const int height = std::max(int(width() / m_aspect), m_layout->minimumSize().height());
    // Setting the minimum only when it differs avoids asking the parent layout for another pass on
    // each resize.
    if (minimumHeight() != height)
        setMinimumHeight(height);
}

void CardButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for what is drawn around the card: a 2 pixel outline reaches 1 pixel
    // outside the path, and the shadow lies 1.5 pixels lower than the card.
    const QRectF card = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -2.5);
    // soft shadow
    QPainterPath shadow;
    shadow.addRoundedRect(card.translated(0, 1.5), Spacing::cardRadius, Spacing::cardRadius);
    painter.fillPath(shadow, QColor(0, 0, 0, 22));
    QPainterPath path;
    path.addRoundedRect(card, Spacing::cardRadius, Spacing::cardRadius);
    QColor fill = Colors::surface;
    if (isDown())
        fill = Colors::primaryLight;
    else if (underMouse())
        fill = QColor(0xF5, 0xF6, 0xFC);
    painter.fillPath(path, fill);
    // The focus outline takes the place of the coloured border, so a focused card does not show
    // its border colour.
    if (hasFocus()) {
        painter.setPen(QPen(Colors::primary, 2));
        painter.drawPath(path);
    } else if (m_border.isValid()) {
        painter.setPen(QPen(m_border, 1.5));
        painter.drawPath(path);
    }
}

CardButton *titleCard(const QString &title, const QString &line)
{
    auto *card = new CardButton(line.isEmpty() ? title : title + QLatin1Char(' ') + line);
    card->setAspectRatio(1.5);
    auto addLine = [card](const QString &text, TextRole role, const char *name) {
        auto *label = Theme::apply(new QLabel(text), role);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        card->contentLayout()->addWidget(label);
    };
    // This stretch and the one after the labels share the spare height equally, which centres the
    // text vertically.
    card->contentLayout()->addStretch();
    addLine(title, TextRole::TitleMedium, "cardTitle");
    if (!line.isEmpty())
        addLine(line, TextRole::BodyMedium, "cardLine");
    card->contentLayout()->addStretch();
    return card;
}

} // namespace quintavel::ui
