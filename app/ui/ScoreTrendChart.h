#pragma once

// A line chart of scores over time, painted here so the program needs no charting
// library. Each series is a coloured line of points (time in milliseconds since 1970,
// value). Hovering a point, or moving through the points with the arrow keys once the
// chart has focus, shows that point's series, date and value. Its accessible
// description is a text summary of every series, set by the caller.

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace quintavel::ui {

class ScoreTrendChart : public QWidget {
    Q_OBJECT
public:
    struct Point {
        qint64 time = 0; // milliseconds since 1970 UTC
        int value = 0;
    };
    struct Series {
        QString name;
        QColor color;
        QList<Point> points; // oldest first
    };

    explicit ScoreTrendChart(QList<Series> series, int maximum, QWidget *parent = nullptr);

    // "<series> <date>: <value>" of the point shown, or "" when none is.
    QString selectedText() const;
    // The date as the chart writes it.
    static QString dateText(qint64 time);

    QSize sizeHint() const override { return {560, 260}; }
    QSize minimumSizeHint() const override { return {280, 220}; }

signals:
    void selectionChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Mark {
        int series;
        int index;
    };
    QRectF plotArea() const;
    QPointF position(const Point &point) const;
    void select(int mark);

    QList<Series> m_series;
    QList<Mark> m_marks; // every point, in time order: the order the arrow keys follow
    int m_maximum;
    qint64 m_first = 0;
    qint64 m_last = 0;
    int m_selected = -1;
};

} // namespace quintavel::ui
