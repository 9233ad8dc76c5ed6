#pragma once

// A bottom navigation bar: items with an icon over a label; one is selected. Tapping an
// item emits tapped(index); the owner decides and calls setSelected.

#include <QAbstractButton>
#include <QList>
#include <QWidget>

namespace quintavel::ui {

class BottomNavItem : public QAbstractButton {
    Q_OBJECT
public:
    BottomNavItem(const QString &label, const QString &iconName, QWidget *parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override { return {96, 64}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    bool m_selected = false;
};

class BottomNavBar : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QString label;
        QString iconName;
        QString objectName;
    };

    explicit BottomNavBar(const QList<Item> &items, QWidget *parent = nullptr);
    void setSelected(int index);
    int selected() const { return m_selected; }
    QList<BottomNavItem *> items() const { return m_items; }

signals:
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<BottomNavItem *> m_items;
    int m_selected = -1;
};

} // namespace quintavel::ui
