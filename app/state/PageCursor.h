#pragma once

#include <QObject>

namespace quintavel::state {

// The page position of the question pages, shared by the test pages and the results
// screen: whoever moves it, every pager showing the same test follows.
class PageCursor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int page() const { return m_page; }

    // Moves to `page` (not below 0); `animate` asks the pagers to slide there.
    void moveTo(int page, bool animate = false)
    {
        page = qMax(0, page);
        if (page == m_page)
            return;
        m_page = page;
        emit pageChanged(page, animate);
    }

signals:
    void pageChanged(int page, bool animate);

private:
    int m_page = 0;
};

} // namespace quintavel::state
