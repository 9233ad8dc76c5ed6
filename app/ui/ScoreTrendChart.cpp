/*
 * Paints series of timed values and lets the user step through their points by mouse or keyboard.
 * The constructor flattens the series into one time-ordered list of marks, each a pair of indices
 * into m_series, and the selection is an index into that list or -1 for none. Mouse, key and focus
 * handlers all change it through select(), which repaints and emits the new text. Painting and hit
 * testing both take their coordinates from position(), so what is drawn and what reacts to the
 * mouse stay aligned.
 */
#include "ui/ScoreTrendChart.h"

#include "ui/KeyActions.h"
#include "ui/Theme.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace quintavel::ui {

namespace {
constexpr int kLeft = 44;   // room for the value labels
constexpr int kTop = 52;    // legend and the shown point's text
constexpr int kRight = 24;
constexpr int kBottom = 30; // date labels
constexpr int kDot = 5;
constexpr int kGridLines = 5;
} // namespace

ScoreTrendChart::ScoreTrendChart(QList<Series> series, int maximum, QWidget *parent)
    : ScoreTrendChart(Style::Lines, std::move(series), maximum, parent)
{
}

// A maximum below 1 is raised to 1, because position() and the grid divide by it.
ScoreTrendChart::ScoreTrendChart(Style style, QList<Series> series, int maximum, QWidget *parent)
    : QWidget(parent), m_style(style), m_series(std::move(series)), m_maximum(qMax(1, maximum))
{
    setObjectName(QStringLiteral("scoreTrendChart"));
    setAccessibleName(QStringLiteral("score trend"));
    setFocusPolicy(Qt::StrongFocus);
    // Live while the chart has the focus; a chart without attempts has nothing to select.
    const auto step = [this](int (*to)(int selected, int last)) {
        return [this, to] {
            if (!m_marks.isEmpty())
                select(to(m_selected, int(m_marks.size()) - 1));
        };
    };
    KeyActions::bind(this, QStringLiteral("chart.previous"), step([](int s, int) { return qMax(0, s - 1); }));
    KeyActions::bind(this, QStringLiteral("chart.next"), step([](int s, int last) { return qMin(last, s + 1); }));
    KeyActions::bind(this, QStringLiteral("chart.first"), step([](int, int) { return 0; }));
    KeyActions::bind(this, QStringLiteral("chart.last"), step([](int, int last) { return last; }));
    // Without tracking, move events would arrive only while a mouse button is held, and hovering
    // would show nothing.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());

    // The first point found sets both ends of the time range; starting from the members' zeros
    // would stretch the axis back to 1970.
    bool any = false;
    for (int s = 0; s < m_series.size(); ++s) {
        for (int i = 0; i < m_series.at(s).points.size(); ++i) {
            const qint64 time = m_series.at(s).points.at(i).time;
            m_anyMarked = m_anyMarked || m_series.at(s).points.at(i).marked;
            m_first = any ? qMin(m_first, time) : time;
            m_last = any ? qMax(m_last, time) : time;
            any = true;
            m_marks.append({s, i});
        }
    }
    // Points with equal times keep their series order, so stepping through them is predictable.
    std::stable_sort(m_marks.begin(), m_marks.end(), [this](const Mark &a, const Mark &b) {
        return m_series.at(a.series).points.at(a.index).time < m_series.at(b.series).points.at(b.index).time;
    });
}

QString ScoreTrendChart::dateText(qint64 time)
{
    return QDateTime::fromMSecsSinceEpoch(time).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// Tries 5, 10, 25, 50, 100, 250 and so on until one reaches the wanted top: 12 gives 25, and 30
// gives 50. Each result divides evenly into five whole steps.
int ScoreTrendChart::roundMaximum(int largest, int floor)
{
    // 1, 2 or 5 times a power of ten, five grid steps high.
    const int top = qMax(largest, floor);
    for (int power = 1;; power *= 10)
        for (const int unit : {1, 2, 5})
            if (unit * power * 5 >= top)
                return unit * power * 5;
}

void ScoreTrendChart::setMarkName(const QString &name)
{
    m_markName = name;
    update();
}

void ScoreTrendChart::setDateFormats(const QString &pointFormat, const QString &axisFormat)
{
    m_pointFormat = pointFormat;
    m_axisFormat = axisFormat;
    update();
}

// Returns an empty string for an index outside the marks, which covers the -1 of no selection.
// select() also sends this text with its signal.
QString ScoreTrendChart::selectedText() const
{
    if (m_selected < 0 || m_selected >= m_marks.size())
        return {};
    const Mark &mark = m_marks.at(m_selected);
    const Point &point = m_series.at(mark.series).points.at(mark.index);
    const QString text = QStringLiteral("%1 %2: %3")
                             .arg(m_series.at(mark.series).name,
                                  QDateTime::fromMSecsSinceEpoch(point.time).toString(m_pointFormat))
                             .arg(point.value);
    return drawnMarked(point) ? text + QStringLiteral(" · ") + m_markName : text;
}

// The margins are taken off the widget's size, and each side is kept at 1 or more so a tiny widget
// still gives a usable area. At 560 by 260 the plot is 492 by 178.
QRectF ScoreTrendChart::plotArea() const
{
    return QRectF(kLeft, kTop, qMax(1, width() - kLeft - kRight), qMax(1, height() - kTop - kBottom));
}

// The longest series decides the number of slots, so all series share one slot width; six points
// over 492 px give 82 px each. Starting at 1 avoids dividing by zero when there are no points.
double ScoreTrendChart::slotWidth() const
{
    int widest = 1;
    for (const Series &series : m_series)
        widest = qMax(widest, int(series.points.size()));
    return plotArea().width() / widest;
}

// Maps a mark to widget coordinates. Values are clamped to the axis, so one above the maximum sits
// on the top line; with a plot from 52 to 230, a value of half the maximum lands at 141. Lines
// place x by time, bars by the point's index in its own series.
QPointF ScoreTrendChart::position(const Mark &mark) const
{
    const QRectF area = plotArea();
    const Point &point = m_series.at(mark.series).points.at(mark.index);
    const double value = qBound(0, point.value, m_maximum);
    const double y = area.bottom() - double(value) / m_maximum * area.height();
    // Bars stand in even slots, one per point; the top middle of the bar.
    if (m_style == Style::Bars)
        return {area.left() + (mark.index + 0.5) * slotWidth(), y};
    // One moment only: the points stand in the middle.
    const double share = m_last > m_first ? double(point.time - m_first) / double(m_last - m_first) : 0.5;
    return {area.left() + share * area.width(), y};
}

void ScoreTrendChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea();
    const QFont small = Theme::font(TextRole::BodyMedium);
    painter.setFont(small);

    // Grid and value labels: round steps, and the maximum itself.
    // Steps of 100 for scores; smaller counts step by a fifth of their round maximum.
    const int step = m_maximum >= 100 ? qMax(1, (m_maximum / kGridLines + 99) / 100 * 100)
                                      : qMax(1, m_maximum / kGridLines);
    QList<int> values;
    for (int value = 0; value < m_maximum; value += step)
        values.append(value);
    // With a maximum of 410 the step is 100 and the last value 400; the gap of 10 is below 33, so
    // 400 is dropped and only 410 is labelled.
    if (!values.isEmpty() && m_maximum - values.last() < step / 3)
        values.removeLast(); // too close to the top line to be read apart
    values.append(m_maximum);
    for (const int value : values) {
        const double y = area.bottom() - double(value) / m_maximum * area.height();
        painter.setPen(QPen(Colors::divider, 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(Colors::mutedText);
        painter.drawText(QRectF(0, y - 10, kLeft - 6, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    // The first and last dates.
    if (!m_marks.isEmpty()) {
        const QRectF dates(area.left(), area.bottom() + 4, area.width(), kBottom - 4);
        painter.setPen(Colors::mutedText);
        const QString first = QDateTime::fromMSecsSinceEpoch(m_first).toString(m_axisFormat);
        const QString last = QDateTime::fromMSecsSinceEpoch(m_last).toString(m_axisFormat);
        // Equal texts are drawn once in the middle, as when all points fall on one day and the
        // format shows only the date.
        if (first == last) {
            painter.drawText(dates, Qt::AlignHCenter | Qt::AlignTop, first);
        } else {
            painter.drawText(dates, Qt::AlignLeft | Qt::AlignTop, first);
            painter.drawText(dates, Qt::AlignRight | Qt::AlignTop, last);
        }
    }

    // Legend.
    double x = area.left();
    // Entries run left to right, x moving past each label. The row ends at 24 px, above the
    // selected point's text, which starts at 26.
    for (const Series &series : m_series) {
        painter.setBrush(series.color);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(x + kDot, 12), kDot, kDot);
        painter.setPen(Colors::text);
        const QRectF label(x + 2 * kDot + 6, 0, fontMetrics().horizontalAdvance(series.name) + 8, 24);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, series.name);
        x = label.right() + Spacing::m;
    }
    // The marked kind gets an entry only when some point is marked and a name is set, the same
    // name that drawnMarked() requires.
    if (m_anyMarked && !m_markName.isEmpty()) {
        painter.setPen(QPen(Colors::text, 2));
        painter.setBrush(Colors::surface);
        drawPoint(painter, QPointF(x + kDot, 12), true, kDot + 1);
        painter.setPen(Colors::text);
        const QRectF label(x + 2 * kDot + 6, 0, fontMetrics().horizontalAdvance(m_markName) + 8, 24);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, m_markName);
    }

    if (m_style == Style::Bars) {
        // Bars: each point's slot, the shown one darker.
        const double barWidth = qMax(2.0, slotWidth() * 0.6);
        for (int s = 0; s < m_series.size(); ++s) {
            for (int i = 0; i < m_series.at(s).points.size(); ++i) {
                const QPointF top = position({s, i});
                // The selection indexes the time-ordered marks while this loop goes by series, so
                // the two are matched by their index pair.
                const bool shown = m_selected >= 0 && m_selected < m_marks.size() && m_marks.at(m_selected).series == s
                                   && m_marks.at(m_selected).index == i;
                painter.setPen(Qt::NoPen);
                painter.setBrush(shown ? m_series.at(s).color.darker(140) : m_series.at(s).color);
                painter.drawRect(QRectF(top.x() - barWidth / 2, top.y(), barWidth, area.bottom() - top.y()));
            }
        }
    } else {
        // Lines and points.
        for (int s = 0; s < m_series.size(); ++s) {
            const Series &series = m_series.at(s);
            QPainterPath path;
            for (int i = 0; i < series.points.size(); ++i) {
                const QPointF at = position({s, i});
                // The first point only starts the path; a line to it would come from the origin.
                i == 0 ? path.moveTo(at) : path.lineTo(at);
            }
            // drawPath also fills with the current brush, which the legend left set, so it is
            // cleared for the line.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(series.color, 2.5));
            painter.drawPath(path);
            // Points are drawn after their line and filled with the surface colour, so the line
            // does not show through them. The pen keeps the series colour for the outline.
            painter.setBrush(Colors::surface);
            for (int i = 0; i < series.points.size(); ++i) {
                const bool marked = drawnMarked(series.points.at(i));
                drawPoint(painter, position({s, i}), marked, marked ? kDot + 2 : kDot);
            }
        }
    }

    // The point shown: filled larger, its text above the plot.
    if (m_selected >= 0 && m_selected < m_marks.size()) {
        const Mark &mark = m_marks.at(m_selected);
        const Series &series = m_series.at(mark.series);
        const QPointF at = position(mark);
        painter.setPen(QPen(Colors::text, 1, Qt::DashLine));
        painter.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom()));
        painter.setPen(QPen(Colors::surface, 2));
        painter.setBrush(series.color);
        if (m_style == Style::Lines)
            drawPoint(painter, at, drawnMarked(series.points.at(mark.index)), kDot + 3);
        painter.setPen(Colors::text);
        painter.setFont(Theme::font(TextRole::TitleSmall));
        painter.drawText(QRectF(area.left(), 26, area.width(), 22), Qt::AlignLeft | Qt::AlignVCenter, selectedText());
    }
    if (hasFocus()) {
        painter.setPen(QPen(Colors::primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
}

// Uses the pen and brush the caller has set. The radius reaches from the centre to the diamond's
// corners, which gives it less area than a dot of equal radius; the series loop therefore passes 7
// instead of 5.
void ScoreTrendChart::drawPoint(QPainter &painter, QPointF at, bool marked, double radius)
{
    if (!marked) {
        painter.drawEllipse(at, radius, radius);
        return;
    }
    const QPolygonF diamond{at + QPointF(0, -radius), at + QPointF(radius, 0), at + QPointF(0, radius),
                            at + QPointF(-radius, 0)};
    painter.drawPolygon(diamond);
}

// Takes an index into m_marks, or -1 to clear. Leaving early on an unchanged index keeps a stream
// of mouse moves from repainting and emitting the same text again.
void ScoreTrendChart::select(int mark)
{
    if (mark == m_selected)
        return;
    m_selected = mark;
    update();
    emit selectionChanged(selectedText());
}

void ScoreTrendChart::mouseMoveEvent(QMouseEvent *event)
{
    int nearest = -1;
    // Distances are compared squared, which saves the square root; the limit is 576.
    double best = 24.0 * 24.0; // a point counts within 24 px
    for (int i = 0; i < m_marks.size(); ++i) {
        const QPointF d = position(m_marks.at(i)) - event->position();
        // A bar counts anywhere over its slot.
        const double distance = m_style == Style::Bars ? (std::abs(d.x()) <= slotWidth() / 2 ? 0.0 : 1e12)
                                                       : d.x() * d.x() + d.y() * d.y();
        // On a tie the later mark wins, so of several bars sharing a slot the latest in time is
        // selected.
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    // With focus, moving over empty space keeps the selection, so the mouse does not wipe out a
    // point reached by keyboard.
    if (nearest >= 0 || !hasFocus())
        select(nearest);
}

void ScoreTrendChart::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!hasFocus())
        select(-1);
}

void ScoreTrendChart::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // A point already selected by hovering is kept.
    if (m_selected < 0 && !m_marks.isEmpty())
        select(int(m_marks.size()) - 1); // the latest attempt first
    // select() does not repaint when the selection stays the same, but the focus frame still has
    // to appear.
    update();
}

void ScoreTrendChart::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Clears the selection even with the pointer over a point; the next mouse move selects it
    // again.
    select(-1);
    update();
}

} // namespace quintavel::ui
