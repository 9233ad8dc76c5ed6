#pragma once

// The previous / next page buttons of a pager: no previous button on the first page,
// no next button on the last, neither when there is one page.

#include <QWidget>

namespace quintavel::ui {

class IconButton;

class PageArrows : public QWidget {
    Q_OBJECT
public:
    PageArrows(int index, int count, QWidget *parent = nullptr);

    IconButton *previousButton() const { return m_previous; }
    IconButton *nextButton() const { return m_next; }

signals:
    void previousRequested();
    void nextRequested();

private:
    IconButton *m_previous = nullptr;
    IconButton *m_next = nullptr;
};

} // namespace quintavel::ui
