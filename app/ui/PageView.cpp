/*
 * Shows one page at a time out of a row of pages lying side by side on m_strip, and slides the
 * strip to change page by call, mouse drag or sideways wheel. Pages are built by the factory when
 * needed: the current one and its neighbours are kept, and those further off are deleted once
 * their scroll positions are noted. m_current changes as soon as a move is decided, while the
 * strip catches up, so pageAtStrip() and m_current may differ during a slide. Mouse and wheel
 * events are caught by a filter on the application, since they go to widgets inside the pages.
 */
#include "ui/PageView.h"

#include "core/FreedMemory.h"
#include "ui/NetworkImage.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace quintavel::ui {

namespace {
constexpr int kDragStart = 12;     // px of horizontal travel before a press becomes a drag
constexpr int kWheelThreshold = 120; // one notch, or a short trackpad swipe

// The page itself when it scrolls, then the scroll areas within it, in tree order.
QList<QAbstractScrollArea *> scrollAreas(QWidget *page)
{
    QList<QAbstractScrollArea *> areas = page->findChildren<QAbstractScrollArea *>();
    if (auto *area = qobject_cast<QAbstractScrollArea *>(page))
        areas.prepend(area);
    return areas;
}

// Positions are matched to scroll areas by their order alone, so a page built again must create
// its areas in the same order to get them back.
QList<int> scrollPositions(QWidget *page)
{
    QList<int> positions;
    for (const auto *area : scrollAreas(page))
        positions << area->verticalScrollBar()->value();
    return positions;
}

// A page built again hidden has no content height until it is laid out: its position is
// set once its scroll bar's range reaches it.
class ScrollRestorer : public QObject {
public:
    // Owned by the scroll bar, so it goes with the page if the range never gets there. For
    // position 300, range maxima of 0 and 120 are passed over and 900 sets the value; it then
    // deletes itself, leaving later scrolling alone.
    ScrollRestorer(QScrollBar *bar, int position) : QObject(bar)
    {
        connect(bar, &QScrollBar::rangeChanged, this, [this, bar, position](int, int maximum) {
            if (maximum < position)
                return;
            bar->setValue(position);
            deleteLater();
        });
    }
};

void restoreScrollPositions(QWidget *page, const QList<int> &positions)
{
    const auto areas = scrollAreas(page);
    // A page built for the first time has no stored positions, and the loop does nothing.
    for (qsizetype i = 0; i < areas.size() && i < positions.size(); ++i) {
        QScrollBar *bar = areas.at(i)->verticalScrollBar();
        const int position = positions.at(i);
        if (position <= 0)
            continue;
        if (bar->maximum() >= position)
            bar->setValue(position); // laid out already (a page shown as it is built)
        else
            new ScrollRestorer(bar, position);
    }
}
} // namespace

PageView::PageView(QWidget *parent)
    : QWidget(parent), m_strip(new QWidget(this)), m_animation(new QPropertyAnimation(m_strip, "pos", this))
{
    setObjectName(QStringLiteral("pageView"));
    m_strip->setObjectName(QStringLiteral("pageStrip"));
    m_animation->setDuration(animationMs);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    // Reached only when a slide runs to its end; stopping one midway does not emit finished. Pages
    // passed on the way are hidden here, and those beyond the neighbours released.
    connect(m_animation, &QPropertyAnimation::finished, this, [this] {
        m_wheelLocked = false;
        showPages(m_current, m_current);
        releasePagesOutside(m_current, m_current);
    });
    qApp->installEventFilter(this);
}

PageView::~PageView()
{
    qApp->removeEventFilter(this);
}

void PageView::setPages(int count, PageFactory factory, int initialIndex)
{
    m_animation->stop();
    for (auto &page : m_pages)
        delete page.data();
    // Page slots and scroll positions are always the same length, and indexes are used on both.
    // Clearing the positions lets the new pages start at their top.
    m_pages.assign(size_t(qMax(0, count)), nullptr);
    m_scrollPositions.assign(size_t(qMax(0, count)), {});
    m_factory = std::move(factory);
    m_current = count > 0 ? qBound(0, initialIndex, count - 1) : 0;
    layoutPages();
}

QWidget *PageView::page(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    ensureBuilt(index);
    return m_pages[size_t(index)];
}

QWidget *PageView::builtPage(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_pages[size_t(index)];
}

void PageView::ensureBuilt(int index)
{
    // The index must be in range; callers check it. A slot already filled is left as it is, and a
    // factory that returns null gets an empty widget in its place, so that it is not asked again.
    auto &slot = m_pages[size_t(index)];
    if (slot || !m_factory)
        return;
    QWidget *widget = m_factory(index);
    if (!widget)
        widget = new QWidget;
    widget->setParent(m_strip);
    widget->setGeometry(index * width(), 0, width(), height());
    // Depends on m_current being set already: callers that change page do so before they have
    // pages built.
    widget->setVisible(index == m_current);
    slot = widget;
    restoreScrollPositions(widget, m_scrollPositions[size_t(index)]);
}

void PageView::releasePagesOutside(int first, int last)
{
    // One neighbour on each side is spared: with both arguments 3, pages 2 to 4 stay. The
    // arguments may come in either order.
    const int low = qMin(first, last) - 1;
    const int high = qMax(first, last) + 1;
    bool released = false;
    for (int i = 0; i < count(); ++i) {
        QWidget *page = m_pages[size_t(i)].data();
        if (!page || (i >= low && i <= high))
            continue;
        // Read while the page still exists, for ensureBuilt() to restore later. Clearing the slot
        // at once matters because deletion is deferred: until then the page would still count as
        // built.
        m_scrollPositions[size_t(i)] = scrollPositions(page);
        m_pages[size_t(i)] = nullptr;
        page->hide();
        page->deleteLater(); // an event may still be on its way to one of its widgets
        released = true;
    }
    if (released)
        core::FreedMemory::giveBackSoon();
}

void PageView::showPages(int first, int last)
{
    // A move to a lower index passes its ends in falling order. Ends outside the row do no harm,
    // since only existing slots are walked.
    const int low = qMin(first, last);
    const int high = qMax(first, last);
    for (int i = 0; i < count(); ++i) {
        auto *page = m_pages[size_t(i)].data();
        if (!page)
            continue;
        const bool shown = i >= low && i <= high;
        page->setVisible(shown);
        // A neighbour is kept built so that it slides in at once, but its pictures (a
        // full-width passage is megabytes decoded) are decoded again as it comes in.
        if (!shown) {
            for (auto *picture : page->findChildren<NetworkImage *>())
                picture->releaseShownPicture();
        }
    }
}

int PageView::pageAtStrip() const
{
    if (width() <= 0 || count() == 0)
        return m_current;
    // Rounds to the nearest page: at width 400 a strip at x = -620 gives 1.55, so page 2.
    return qBound(0, int(std::lround(double(-m_strip->x()) / width())), count() - 1);
}

int PageView::offsetFor(int index) const
{
    return -index * width();
}

// Builds the current page and its neighbours and gives every built page its place. With placeStrip
// false the strip stays where it is, for a caller about to slide it from there.
void PageView::layoutPages(bool placeStrip)
{
    const int w = width();
    const int h = height();
    m_strip->resize(qMax(1, count()) * w, h);
    for (int i = m_current - 1; i <= m_current + 1; ++i) {
        if (i >= 0 && i < count())
            ensureBuilt(i);
    }
    for (int i = 0; i < count(); ++i) {
        if (auto *page = m_pages[size_t(i)].data())
            page->setGeometry(i * w, 0, w, h);
    }
    if (placeStrip && m_animation->state() != QAbstractAnimation::Running) {
        m_strip->move(offsetFor(m_current), 0);
        showPages(m_current, m_current);
    }
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The running slide heads for an offset worked out from the old width, so it is dropped and
    // the strip placed anew. As no finished signal comes, the wheel is unlocked by hand.
    if (m_animation->state() == QAbstractAnimation::Running) {
        m_animation->stop();
        m_wheelLocked = false;
    }
    layoutPages();
}

bool PageView::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void PageView::setCurrentIndex(int index, bool animate)
{
    if (count() == 0)
        return;
    index = qBound(0, index, count() - 1);
    const bool changed = index != m_current;
    m_current = index;
    // After m_current is set, so the target page is built and in place before the strip moves
    // towards it.
    layoutPages(false);
    m_animation->stop();
    const QPoint target(offsetFor(index), 0);
    if (animate && isVisible() && m_strip->pos() != target) {
        // A move that cuts short the one before keeps only the pages it slides across.
        releasePagesOutside(pageAtStrip(), index);
        showPages(pageAtStrip(), index); // the pages the move slides across
        // Starting from where the strip stands lets a move that interrupts another go on without a
        // jump.
        m_animation->setStartValue(m_strip->pos());
        m_animation->setEndValue(target);
        m_animation->start();
    } else {
        m_strip->move(target);
        showPages(index, index);
        releasePagesOutside(index, index);
    }
    if (changed)
        emit currentChanged(index);
}

bool PageView::ownsWidget(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && (widget == this || isAncestorOf(widget)) && widget->window() == window();
}

bool PageView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // The release sent from handleMouse() passes through this filter too; the flag lets it
        // through to its target instead of ending the drag.
        if (!m_cancellingPress && ownsWidget(watched))
            return handleMouse(watched, event);
        break;
    case QEvent::Wheel:
        if (ownsWidget(watched))
            return handleWheel(event);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool PageView::handleMouse(QObject *watched, QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint pos = mapFromGlobal(mouse->globalPosition().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton && count() > 1) {
            m_pressed = true;
            m_dragging = false;
            m_pressPos = m_lastPos = pos;
        }
        // The press is only noted and still reaches its widget, since it may turn out to be a
        // plain click.
        return false;
    }
    if (!m_pressed)
        return false;
    if (event->type() == QEvent::MouseMove) {
        const QPoint delta = pos - m_pressPos;
        if (!m_dragging) {
            // A travel of (15, 6) starts a drag; (8, 0) is too short, and (15, 20) is mostly
            // vertical and left to the page.
            if (qAbs(delta.x()) < kDragStart || qAbs(delta.x()) <= qAbs(delta.y()))
                return false;
            m_dragging = true;
            m_animation->stop();
            m_dragStartOffset = offsetFor(m_current);
            showPages(m_current - 1, m_current + 1); // either neighbour may be dragged in
            // The press target must not see this gesture as a click: release it outside itself.
            if (auto *target = qobject_cast<QWidget *>(watched)) {
                const QPoint away(-10000, -10000);
                QMouseEvent cancel(QEvent::MouseButtonRelease, away, target->mapToGlobal(away), Qt::LeftButton,
                                   Qt::NoButton, Qt::NoModifier);
                m_cancellingPress = true;
                QApplication::sendEvent(target, &cancel);
                m_cancellingPress = false;
            }
        }
        const int minOffset = offsetFor(count() - 1);
        // Holds the strip between the first and last page: with 3 pages of width 400, x stays
        // within -800 and 0.
        m_strip->move(qBound(minOffset, m_dragStartOffset + delta.x(), 0), 0);
        m_lastPos = pos;
        return true;
    }
    // Release
    m_pressed = false;
    // Without a drag the release goes on to the widget and completes its click. After a drag it is
    // swallowed below, because the press target has had its release already.
    if (!m_dragging)
        return false;
    m_dragging = false;
    const int travelled = pos.x() - m_pressPos.x();
    int target = m_current;
    // A sixth of the width turns the page: at width 600, a travel of -100 goes to the next page,
    // +100 to the previous one, and 99 slides back. At either end the bound below keeps the
    // current page.
    if (travelled <= -width() / 6)
        target = m_current + 1;
    else if (travelled >= width() / 6)
        target = m_current - 1;
    target = qBound(0, target, count() - 1);
    const bool changed = target != m_current;
    m_current = target;
    layoutPages(false);
    m_animation->stop();
    m_animation->setStartValue(m_strip->pos());
    m_animation->setEndValue(QPoint(offsetFor(target), 0));
    m_animation->start();
    if (changed)
        emit currentChanged(target);
    return true;
}

bool PageView::handleWheel(QEvent *event)
{
    auto *wheel = static_cast<QWheelEvent *>(event);
    const QPoint delta = wheel->angleDelta();
    if (qAbs(delta.x()) <= qAbs(delta.y()))
        return false; // vertical scrolling belongs to the page
    if (wheel->phase() == Qt::ScrollBegin || wheel->phase() == Qt::NoScrollPhase) {
        if (wheel->phase() == Qt::ScrollBegin)
            m_wheelAccum = 0;
    }
    // One swipe turns one page: the rest of its events are swallowed until the slide ends.
    if (m_wheelLocked)
        return true;
    m_wheelAccum += delta.x();
    // Small steps add up: -50, -50 and -30 make -130, which passes the threshold and goes to the
    // next page. Positive sums go to the previous one.
    if (qAbs(m_wheelAccum) >= kWheelThreshold) {
        const int step = m_wheelAccum < 0 ? 1 : -1;
        m_wheelAccum = 0;
        const int before = m_current;
        setCurrentIndex(m_current + step, true);
        // Locks only when a slide is really running. At the first or last page nothing may move,
        // and then no finished signal would come to unlock it.
        m_wheelLocked = m_current != before && isAnimating();
    }
    // What is left of a swipe too short to turn the page is not carried into the next one.
    if (wheel->phase() == Qt::ScrollEnd)
        m_wheelAccum = 0;
    return true;
}

} // namespace quintavel::ui
