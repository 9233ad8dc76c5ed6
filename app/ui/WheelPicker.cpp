/*
 * Draws a column of text rows around a fixed centre band and turns keys, wheel notches, drags and
 * clicks into one selected index. Two values drive it: m_current is the selection, and m_offset is
 * the scroll position in rows, which paintEvent turns into pixels. A drag moves only m_offset;
 * selection changes after construction go through setCurrentIndex, which clamps the index, moves
 * the offset there and signals a real change. showSheet puts such a wheel in a bottom sheet and
 * passes the outcome to a callback.
 */
#include "ui/WheelPicker.h"

#include "ui/BottomSheet.h"
#include "ui/KeyActions.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <cmath>

namespace quintavel::ui {

WheelPicker::WheelPicker(const QStringList &items, int selected, QWidget *parent)
    : QWidget(parent), m_items(items), m_settle(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("wheelPicker"));
    setAccessibleName(QStringLiteral("picker"));
    setFocusPolicy(Qt::StrongFocus);
    // Live while the wheel has the focus.
    KeyActions::bind(this, QStringLiteral("picker.previous"), [this] { setCurrentIndex(m_current - 1, true); });
    KeyActions::bind(this, QStringLiteral("picker.next"), [this] { setCurrentIndex(m_current + 1, true); });
    KeyActions::bind(this, QStringLiteral("picker.first"), [this] { setCurrentIndex(0, true); });
    KeyActions::bind(this, QStringLiteral("picker.last"), [this] { setCurrentIndex(int(m_items.size()) - 1, true); });
    KeyActions::bind(this, QStringLiteral("picker.choose"), [this] { emit activated(m_current); });
    setMinimumHeight(itemHeight * visibleItems);
    m_settle->setDuration(180);
    m_settle->setEasingCurve(QEasingCurve::OutCubic);
    // Frames move only the drawn position. m_current already holds the target, so the selection
    // and its signal do not wait for the animation.
    connect(m_settle, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_offset = value.toDouble();
        update();
    });
    // Set directly, so no signal is sent. With 5 items, a `selected` of 9 starts at 4. An empty
    // list keeps 0, since its upper bound would be -1, and currentText() is then empty.
    m_current = m_items.isEmpty() ? 0 : qBound(0, selected, int(m_items.size()) - 1);
    m_offset = m_current;
    updateAccessibleText();
}

QSize WheelPicker::sizeHint() const
{
    return {240, itemHeight * visibleItems};
}

void WheelPicker::setCurrentIndex(int index, bool animate)
{
    if (m_items.isEmpty())
        return;
    index = qBound(0, index, int(m_items.size()) - 1);
    // Compared before m_current is overwritten. Choosing the same row again still settles the
    // wheel but sends no signal.
    const bool changed = index != m_current;
    m_current = index;
    // A running animation would go on writing m_offset over the position set below.
    m_settle->stop();
    if (animate) {
        // Starts from where the wheel stands, even between two rows, so a new target in mid-scroll
        // does not make it jump.
        m_settle->setStartValue(m_offset);
        m_settle->setEndValue(double(index));
        m_settle->start();
    } else {
        m_offset = index;
        update();
    }
    updateAccessibleText();
    if (changed)
        emit currentIndexChanged(index);
}

void WheelPicker::updateAccessibleText()
{
    setAccessibleDescription(currentText());
}

void WheelPicker::settle()
{
    // Takes the nearest row: an offset of 2.4 settles on 2, and 2.6 on 3.
    setCurrentIndex(int(std::lround(m_offset)), true);
}

void WheelPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double centreY = height() / 2.0;
    // The selection band
    const QRectF band(8, centreY - itemHeight / 2.0, width() - 16, itemHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colors::primaryLight);
    painter.drawRoundedRect(band, 10, 10);

    QFont font = Theme::font(TextRole::LabelSmall);
    for (int i = 0; i < m_items.size(); ++i) {
        const double distance = i - m_offset;
        // With 5 visible rows, those more than 3.5 rows from the centre are skipped. The extra row
        // lets partly scrolled rows show at the edges.
        if (std::abs(distance) > visibleItems / 2.0 + 1)
            continue;
        const double y = centreY + distance * itemHeight;
        // Falls from 1 at the centre to 0 at 3 rows away. One row away gives 0.67, so the alpha
        // below is 0.25 + 0.75 * 0.67 = 0.75.
        const double fade = qBound(0.0, 1.0 - std::abs(distance) / (visibleItems / 2.0 + 0.5), 1.0);
        // The highlight follows the selection, not the centre, so during a drag it stays on the
        // old row until the release.
        QColor color = i == m_current ? Colors::primaryDark : Colors::text;
        color.setAlphaF(float(0.25 + 0.75 * fade));
        font.setWeight(i == m_current ? QFont::Bold : QFont::Normal);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRectF(0, y - itemHeight / 2.0, width(), itemHeight), Qt::AlignCenter, m_items.at(i));
    }
    if (hasFocus()) {
        painter.setPen(QPen(Colors::primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(band.adjusted(1, 1, -1, -1), 10, 10);
    }
}

void WheelPicker::wheelEvent(QWheelEvent *event)
{
    // Small deltas add up to whole notches and the rest is kept: three events of 50 make 150,
    // which is one step with 30 left over. A positive delta goes to the previous row.
    m_wheelAccum += event->angleDelta().y();
    while (qAbs(m_wheelAccum) >= 120) {
        const int step = m_wheelAccum > 0 ? -1 : 1;
        m_wheelAccum -= m_wheelAccum > 0 ? 120 : -120;
        setCurrentIndex(m_current + step, true);
    }
    event->accept();
}

void WheelPicker::mousePressEvent(QMouseEvent *event)
{
    // Catches a wheel that is still settling; otherwise its next frame would overwrite the dragged
    // offset.
    m_settle->stop();
    m_pressY = event->position().toPoint().y();
    m_pressOffset = m_offset;
    m_dragged = false;
}

void WheelPicker::mouseMoveEvent(QMouseEvent *event)
{
    const int dy = event->position().toPoint().y() - m_pressY;
    // Up to 4 pixels still count as a click. Once passed, the gesture stays a drag even if the
    // pointer comes back.
    if (qAbs(dy) > 4)
        m_dragged = true;
    if (!m_dragged || m_items.isEmpty())
        return;
    // Dragging down shows earlier rows: from offset 3, 88 pixels down gives 3 - 88 / 44 = 1.
    m_offset = qBound(0.0, m_pressOffset - double(dy) / itemHeight, double(m_items.size() - 1));
    update();
}

void WheelPicker::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragged) {
        m_dragged = false;
        settle();
        return;
    }
    // A click picks the row under the pointer.
    const double rows = (event->position().y() - height() / 2.0) / itemHeight;
    // A click 50 pixels below the centre is 1.14 rows away and moves the selection by one.
    setCurrentIndex(m_current + int(std::lround(rows)), true);
}

void WheelPicker::showSheet(QWidget *context, const QStringList &items, int selected,
                            std::function<void(std::optional<int>)> done)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("wheelPickerSheet"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(Spacing::m, Spacing::s, Spacing::m, Spacing::m);
    auto *actions = new QHBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("ยกเลิก"), content);
    cancel->setObjectName(QStringLiteral("wheelCancelButton"));
    cancel->setAccessibleName(cancel->text());
    auto *confirm = new QPushButton(QStringLiteral("ตกลง"), content);
    confirm->setObjectName(QStringLiteral("wheelConfirmButton"));
    confirm->setAccessibleName(confirm->text());
    for (auto *button : {cancel, confirm}) {
        button->setFont(Theme::font(TextRole::LabelMedium));
        button->setCursor(Qt::PointingHandCursor);
        button->setFlat(true);
    }
    confirm->setDefault(true);
    actions->addWidget(cancel);
    actions->addStretch(1);
    actions->addWidget(confirm);
    column->addLayout(actions);
    auto *wheel = new WheelPicker(items, selected, content);
    column->addWidget(wheel);

    auto *sheet = new BottomSheet(context, content, true);
    sheet->setObjectName(QStringLiteral("wheelSheet"));
    sheet->setMaximumSheetWidth(480);
    // Shared by the two handlers below, which outlive this call. It stays empty unless the confirm
    // button ran, and that is how `done` tells a cancel from a choice.
    auto chosen = std::make_shared<std::optional<int>>();
    connect(cancel, &QPushButton::clicked, sheet, &ModalOverlay::dismiss);
    connect(confirm, &QPushButton::clicked, sheet, [sheet, wheel, chosen] {
        *chosen = wheel->currentIndex();
        sheet->done(0);
    });
    // Enter on the wheel takes the same path as a click on the confirm button.
    connect(wheel, &WheelPicker::activated, confirm, &QPushButton::click);
    connect(sheet, &ModalOverlay::finished, sheet, [chosen, done = std::move(done)](int) {
        if (done)
            done(*chosen);
    });
    sheet->open();
    wheel->setFocus();
}

} // namespace quintavel::ui
