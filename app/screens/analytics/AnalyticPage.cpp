/*
 * Places a full-width banner and a centred dashboard by hand on each resize, with no layout,
 * because the two overlap by 80 pixels.
 */
#include "screens/analytics/AnalyticPage.h"

#include "screens/analytics/ScoreAnalytics.h"
#include "ui/TopHomeBG.h"

#include <QResizeEvent>

namespace quintavel::screens {

namespace {
constexpr int kBannerHeight = 200;
constexpr int kInsetTop = 120;
constexpr int kInsetSide = 20;
constexpr int kMaxWidth = 760; // the dashboard keeps a readable width on a wide window
} // namespace

// The banner is created first, so the dashboard is stacked above it.
AnalyticPage::AnalyticPage(QWidget *parent)
    : QWidget(parent), m_banner(new ui::TopHomeBG(QStringLiteral("Analytics"), this)),
      m_dashboard(new ScoreAnalytics(this))
{
    setObjectName(QStringLiteral("AnalyticPage"));
    setProperty("surface", "background");
    setAttribute(Qt::WA_StyledBackground);
}

void AnalyticPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    m_banner->setGeometry(0, 0, w, kBannerHeight);
    // At width 1000 the side is 120 and the dashboard 760 wide; at 700 the side stays 20, leaving
    // 660.
    const int side = qMax(kInsetSide, (w - kMaxWidth) / 2);
    m_dashboard->setGeometry(side, kInsetTop, qMax(0, w - 2 * side), qMax(0, height() - kInsetTop));
}

} // namespace quintavel::screens
