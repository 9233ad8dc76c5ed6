#pragma once

// A chart of values over time, painted here so the program needs no charting library:
// lines of points (scores over time), or bars, one per point in even slots (counts per
// day). Each series has a colour and points (time in milliseconds since 1970, value).
// Hovering a point or bar, or moving through them with the arrow keys once the chart has
// focus, shows its series, date and value. Points of one kind may be marked: a diamond in
// place of the dot, named in the legend. Its accessible description is a text summary of
// every series, set by the caller.

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QPainter;

namespace quintavel::ui {

class ScoreTrendChart : public QWidget {
    Q_OBJECT
public:
    struct Point {
        qint64 time = 0; // milliseconds since 1970 UTC
        int value = 0;
        bool marked = false; // a diamond, named by the mark's name
    };
    struct Series {
        QString name;
        QColor color;
        QList<Point> points; // oldest first
    };

    enum class Style { Lines, Bars };

    explicit ScoreTrendChart(QList<Series> series, int maximum, QWidget *parent = nullptr);
    ScoreTrendChart(Style style, QList<Series> series, int maximum, QWidget *parent = nullptr);

    // How dates are written under the chart and in the shown point's text.
    void setDateFormats(const QString &pointFormat, const QString &axisFormat);

    // What the marked points are, in the legend and in a shown marked point's text. Without
    // a name, marked points are drawn as the others.
    void setMarkName(const QString &name);

    // "<series> <date>: <value>" of the point shown (then " · <mark name>" for a marked
    // one), or "" when none is.
    QString selectedText() const;
    // The date as a line chart of scores writes it.
    static QString dateText(qint64 time);
    // A round top for the value axis: `largest` or more, at least `floor`.
    static int roundMaximum(int largest, int floor = 5);

    QSize sizeHint() const override { return {560, 260}; }
    QSize minimumSizeHint() const override { return {280, 220}; }

signals:
    void selectionChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Mark {
        int series;
        int index;
    };
    QRectF plotArea() const;
    QPointF position(const Mark &mark) const;
    double slotWidth() const;
    void select(int mark);
    bool drawnMarked(const Point &point) const { return point.marked && !m_markName.isEmpty(); }
    static void drawPoint(QPainter &painter, QPointF at, bool marked, double radius);

    Style m_style = Style::Lines;
    QString m_pointFormat = QStringLiteral("dd/MM/yyyy HH:mm");
    QString m_axisFormat = QStringLiteral("dd/MM/yyyy");
    QList<Series> m_series;
    QList<Mark> m_marks; // every point, in time order: the order the arrow keys follow
    int m_maximum;
    QString m_markName;
    bool m_anyMarked = false;
    qint64 m_first = 0;
    qint64 m_last = 0;
    int m_selected = -1;
};

} // namespace quintavel::ui
