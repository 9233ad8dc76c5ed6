#include "screens/analytics/AnalyticPage.h"

#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

AnalyticPage::AnalyticPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AnalyticPage"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Analytics"), this);
    ui::Theme::apply(title, ui::TextRole::TitleMedium);
    layout->addWidget(title, 0, Qt::AlignCenter);
}

} // namespace quintavel::screens
