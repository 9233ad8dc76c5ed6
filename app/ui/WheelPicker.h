#pragma once

// A snapping wheel of text entries (the speed picker of the players). Scroll, drag,
// click or use the arrow keys; it always settles on one entry.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QVariantAnimation;

namespace quintavel::ui {

class WheelPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int itemHeight = 44;
    static constexpr int visibleItems = 5;

    explicit WheelPicker(const QStringList &items, int selected = 0, QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    int currentIndex() const { return m_current; }
    QString currentText() const { return m_items.value(m_current); }
    // Selects `index` (clamped); animated like a wheel settling, or at once.
    void setCurrentIndex(int index, bool animate = false);

    QSize sizeHint() const override;

    // Shows the wheel in a bottom sheet with "ยกเลิก" and "ตกลง"; `done` receives the
    // chosen index, or nothing when the sheet was cancelled or dismissed.
    static void showSheet(QWidget *context, const QStringList &items, int selected,
                          std::function<void(std::optional<int>)> done);

signals:
    void currentIndexChanged(int index);
    // Enter was pressed on the wheel.
    void activated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void settle();
    void updateAccessibleText();

    QStringList m_items;
    int m_current = 0;
    double m_offset = 0; // scroll position in items; settles on m_current
    QVariantAnimation *m_settle;
    int m_pressY = 0;
    double m_pressOffset = 0;
    bool m_dragged = false;
    int m_wheelAccum = 0;
};

} // namespace quintavel::ui
