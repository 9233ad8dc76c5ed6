#pragma once

// A row of tabs over a page's panes: checkable buttons of which one is on, each reached
// by Tab and pressed by Enter or space like any button (its accessible name is its text).

#include <QList>
#include <QStringList>
#include <QWidget>

class QPushButton;

namespace quintavel::ui {

class TabRow : public QWidget {
    Q_OBJECT
public:
    explicit TabRow(const QStringList &titles, QWidget *parent = nullptr);

    int current() const { return m_current; }
    void setCurrent(int index);
    QList<QPushButton *> tabs() const { return m_tabs; }

signals:
    void currentChanged(int index);

private:
    void restyle();

    QList<QPushButton *> m_tabs;
    int m_current = 0;
};

} // namespace quintavel::ui
