#pragma once

// A horizontal pager: one page fills the view, neighbours slide in with a 400 ms
// ease-in-out animation. Pages are built on first need by a factory, so a long test
// does not load every picture at once. A horizontal drag (mouse) or a horizontal
// trackpad swipe anywhere over the pages moves to the neighbouring page. Only the page
// shown is visible (to Tab and to assistive technology); its neighbours are built but
// hidden, and shown only while they slide in or out. Pages more than one away from the
// current page (from the pages a move slides across, while it runs) are let go and built
// again when needed, at the scroll position they had. A hidden neighbour keeps no decoded
// pictures.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QPropertyAnimation;

namespace quintavel::ui {

class PageView : public QWidget {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget *(int index)>;

    static constexpr int animationMs = 400;

    explicit PageView(QWidget *parent = nullptr);
    ~PageView() override;

    // Replaces all pages; the view shows `initialIndex` (clamped) without animation.
    void setPages(int count, PageFactory factory, int initialIndex = 0);

    int count() const { return int(m_pages.size()); }
    int currentIndex() const { return m_current; }
    // The page widget, built on demand.
    QWidget *page(int index);
    // The page widget when it has been built, else null.
    QWidget *builtPage(int index) const;

    // Moves to `index` (clamped); animated over 400 ms or at once.
    void setCurrentIndex(int index, bool animate);
    void nextPage() { setCurrentIndex(m_current + 1, true); }
    void previousPage() { setCurrentIndex(m_current - 1, true); }
    bool isAnimating() const;

signals:
    // The page shown changed (emitted when the move starts).
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Builds the pages around the current one and sizes them; `placeStrip` also moves
    // the strip to the current page (not while a move is in progress).
    void layoutPages(bool placeStrip = true);
    void ensureBuilt(int index);
    // Makes the built pages from `first` to `last` (either order) visible, the others hidden.
    void showPages(int first, int last);
    // Lets go of the pages more than one away from the range `first` to `last`.
    void releasePagesOutside(int first, int last);
    // The page the strip's left edge is nearest to.
    int pageAtStrip() const;
    int offsetFor(int index) const;
    bool ownsWidget(QObject *object) const;
    bool handleMouse(QObject *watched, QEvent *event);
    bool handleWheel(QEvent *event);

    QWidget *m_strip;
    QPropertyAnimation *m_animation;
    PageFactory m_factory;
    std::vector<QPointer<QWidget>> m_pages;
    // The vertical scroll positions of a let-go page's scroll areas, in tree order.
    std::vector<QList<int>> m_scrollPositions;
    int m_current = 0;

    // Drag state
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_cancellingPress = false;
    QPoint m_pressPos;
    QPoint m_lastPos;
    int m_dragStartOffset = 0;
    // Trackpad swipe state
    int m_wheelAccum = 0;
    bool m_wheelLocked = false;
};

} // namespace quintavel::ui
