/*
 * Shows a scrolling column of tappable cards, each with a tinted icon, a wrapped title and an
 * optional note. A click runs the view's single tap handler with the card's index; one constructor
 * takes that handler, the other supplies one that pushes a screen made by the matching factory.
 * Card height and painting both rely on the same text measurements, so they have to change
 * together.
 */
#include "ui/HomeCollectionView.h"

#include "ui/Icon.h"
#include "ui/Navigator.h"
#include "ui/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quintavel::ui {

namespace {
constexpr int kIconBox = 64;
constexpr int kPadding = 18;
constexpr int kMinHeight = 104;
constexpr int kShadow = 6; // room for the shadow under each card
} // namespace

EntryCard::EntryCard(const QString &title, const QString &iconName, const QColor &color, QWidget *parent)
    : QAbstractButton(parent), m_iconName(iconName), m_color(color)
{
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(Theme::font(TextRole::BodyLarge));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// The text starts right of the icon box, at 18 + 64 + 18 = 100, so a card 480 wide leaves 480 -
// 100 - 18 = 362 for it. The height of 10000 is only room to wrap in; callers measure the real
// height.
QRect EntryCard::textRect(int width) const
{
    const int left = kPadding + kIconBox + kPadding;
    return QRect(left, kPadding, qMax(10, width - left - kPadding), 10000);
}

void EntryCard::setNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    setAccessibleDescription(note);
    // A note adds a line to the text height, so the layout has to ask for the size again, not just
    // repaint.
    updateGeometry();
    update();
}

int EntryCard::textHeight(int width) const
{
    const QRect bound = QFontMetrics(font()).boundingRect(textRect(width), Qt::TextWordWrap | Qt::AlignLeft, text());
    // The note counts as one line plus a gap of 2 pixels, and paintEvent() elides it to keep to
    // that.
    return bound.height() + (m_note.isEmpty() ? 0 : QFontMetrics(Theme::font(TextRole::BodyMedium)).height() + 2);
}

int EntryCard::heightForWidth(int width) const
{
    // A title 20 pixels high without a note stays at the minimum: max(104, 20 + 36) + 6 = 110. One
    // 80 pixels high gives max(104, 116) + 6 = 122.
    return qMax(kMinHeight, textHeight(width) + 2 * kPadding) + kShadow;
}

QSize EntryCard::sizeHint() const { return {480, heightForWidth(480)}; }
QSize EntryCard::minimumSizeHint() const { return {240, kMinHeight + kShadow}; }

void EntryCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(1, 0, -1, -kShadow);

    // Soft shadow: a few widening translucent outlines below the card.
    for (int i = 1; i <= 4; ++i) {
        QPainterPath shadow;
        // Each outline sits i pixels lower and is i / 2 wider on both sides. The lowest reaches 4
        // pixels below the card, within the kShadow strip kept free there.
        shadow.addRoundedRect(card.adjusted(-i / 2.0, i, i / 2.0, i), Spacing::cardRadius, Spacing::cardRadius);
        p.fillPath(shadow, QColor(30, 40, 80, 10));
    }
    QPainterPath body;
    body.addRoundedRect(card, Spacing::cardRadius, Spacing::cardRadius);
    QColor bg = Colors::surface;
    if (isDown())
        bg = Colors::primaryLight.lighter(110);
    else if (underMouse())
        bg = QColor(0xF5, 0xF7, 0xFF);
    p.fillPath(body, bg);
    if (hasFocus()) {
        p.setPen(QPen(Colors::primary, 2));
        p.drawPath(body);
    }

    const QRectF iconBox(card.left() + kPadding, card.center().y() - kIconBox / 2.0, kIconBox, kIconBox);
    QPainterPath square;
    square.addRoundedRect(iconBox, 12, 12);
    QColor tint = m_color;
    tint.setAlpha(36);
    p.fillPath(square, tint);
    const QPixmap icon = Icon::pixmap(m_iconName, m_color, 36, devicePixelRatioF());
    p.drawPixmap(QPointF(iconBox.center().x() - 18, iconBox.center().y() - 18), icon);

    p.setPen(Colors::text);
    p.setFont(font());
    QRect text = textRect(width());
    const QRect bound = QFontMetrics(font()).boundingRect(text, Qt::TextWordWrap | Qt::AlignLeft, this->text());
    // The rectangle is cut down to the measured height first; with the full 10000 the vertically
    // centred title would be drawn far below the card.
    text.setHeight(bound.height());
    // Title and note together stand in the middle of the card.
    text.moveTop(int(card.center().y() - textHeight(width()) / 2.0));
    p.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, this->text());
    if (!m_note.isEmpty()) {
        const QFont small = Theme::font(TextRole::BodyMedium);
        p.setFont(small);
        p.setPen(Colors::primary);
        // QRect::bottom() is top + height - 1, so adding 3 gives the 2 pixel gap that textHeight()
        // counts.
        const QRect note(text.left(), text.bottom() + 3, text.width(), QFontMetrics(small).height());
        p.drawText(note, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(small).elidedText(m_note, Qt::ElideRight, note.width()));
    }
}

// The titles are cut to the number of screens, so each card's index has a factory: five titles
// with three screens give three cards.
HomeCollectionView::HomeCollectionView(const QStringList &titles, const QString &iconName, const QColor &color,
                                       const QList<ScreenFactory> &screens, QWidget *parent)
    : HomeCollectionView(titles.mid(0, qMin(titles.size(), screens.size())), iconName, color, EntryTap(), parent)
{
    // The handler can be set after the cards are connected, because they read m_onTap at the time
    // of the click. It holds its own copy of the factory list, and does nothing if there is no
    // navigator or the factory is empty.
    m_onTap = [this, screens](int i) {
        auto *nav = Navigator::of(this);
        const ScreenFactory &make = screens.at(i);
        if (nav && make)
            nav->push(make());
    };
}

HomeCollectionView::HomeCollectionView(const QStringList &titles, const QString &iconName, const QColor &color,
                                       EntryTap onTap, QWidget *parent)
    : QScrollArea(parent), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("homeCollectionView"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("scrollContent"));
    m_content->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(Spacing::l, 0, Spacing::l, Spacing::l);
    // The cards already carry kShadow free pixels at their lower edge, so the spacing is reduced
    // by half of that.
    layout->setSpacing(Spacing::m - kShadow / 2);

    for (int i = 0; i < titles.size(); ++i) {
        auto *card = new EntryCard(titles.at(i), iconName, color, m_content);
        card->setObjectName(QStringLiteral("homeEntry%1").arg(i));
        layout->addWidget(card);
        m_cards << card;
        connect(card, &EntryCard::clicked, this, [this, i] {
            if (m_onTap)
                m_onTap(i);
        });
        // Keyboard focus scrolls the card into view.
        card->installEventFilter(this);
    }
    // Takes up the spare height, so that a short list stays at the top.
    layout->addStretch(1);
    setWidget(m_content);
}

void HomeCollectionView::setTopInset(int px)
{
    // The cast holds because the constructor gives the content a QVBoxLayout. Only the top margin
    // changes.
    auto *layout = static_cast<QVBoxLayout *>(m_content->layout());
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(m.left(), px, m.right(), m.bottom());
}

} // namespace quintavel::ui

namespace quintavel::ui {

bool HomeCollectionView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *card = qobject_cast<EntryCard *>(watched))
            ensureWidgetVisible(card, 0, Spacing::m);
    // The focus event is only observed; it goes on to the base class and is not swallowed here, so
    // the card still gets its focus outline.
    return QScrollArea::eventFilter(watched, event);
}

} // namespace quintavel::ui
