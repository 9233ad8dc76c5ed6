/*
 * Places a content widget in a panel with rounded top corners that rests on the bottom edge of the
 * overlay. The size is worked out afresh from the limits on each call of panelGeometry(), while
 * opening() animates only the vertical position towards that place.
 */
#include "ui/BottomSheet.h"

#include "ui/Theme.h"

#include <QEasingCurve>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace quintavel::ui {

BottomSheet::BottomSheet(QWidget *context, QWidget *content, bool dismissible)
    : ModalOverlay(context, dismissible), m_content(content)
{
    setObjectName(QStringLiteral("bottomSheet"));
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("bottomSheetPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(QStringLiteral("QWidget#bottomSheetPanel { background: %1; border-top-left-radius: 16px;"
                                          " border-top-right-radius: 16px; }")
                               .arg(Colors::surface.name()));
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_content) {
        m_content->setParent(m_panel);
        layout->addWidget(m_content);
    }
}

// A height fraction replaces both the fixed height and the size hint, and the window's height caps
// the result last. In a 1000 by 800 window with a maximum width of 600, a fraction of 0.5 and no
// maximum height, the sheet is 600 by 400 at x = 200, y = 400.
QRect BottomSheet::panelGeometry() const
{
    int width = this->width();
    if (m_maxWidth > 0)
        width = qMin(width, m_maxWidth);
    int height = m_fixedHeight > 0 ? m_fixedHeight : m_panel->sizeHint().height();
    if (m_heightFraction > 0)
        height = int(this->height() * m_heightFraction);
    if (m_maxHeight > 0)
        height = qMin(height, m_maxHeight);
    height = qMin(height, this->height());
    return QRect((this->width() - width) / 2, this->height() - height, width, height);
}

void BottomSheet::opening()
{
    const QRect target = panelGeometry();
    auto *slide = new QVariantAnimation(this);
    slide->setDuration(250);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setStartValue(height());
    slide->setEndValue(target.y());
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &y) {
        m_panel->move(m_panel->x(), y.toInt());
    });
    // The final place follows the window if it was resized meanwhile.
    connect(slide, &QVariantAnimation::finished, this, [this] { layoutPanel(); });
    // The animation changes only y and keeps the x it finds, so x has to be set here, with the
    // panel just below the bottom edge before the first step.
    m_panel->move(target.x(), height());
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace quintavel::ui
