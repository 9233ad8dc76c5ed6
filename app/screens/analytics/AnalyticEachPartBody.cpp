/*
 * Lists the average of each exam part, listening first and then reading, from the figures
 * AnalyticProvider holds at construction. Later changes to them do not reach an open list.
 */
#include "screens/analytics/AnalyticEachPartBody.h"

#include "core/ToeicParts.h"
#include "screens/test_section/results/PartScoreList.h"
#include "state/AnalyticProvider.h"
#include "state/Providers.h"
#include "ui/ScrollColumn.h"

#include <QVBoxLayout>

namespace quintavel::screens {

AnalyticEachPartBody::AnalyticEachPartBody(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("AnalyticEachPartBody"));
    const auto &figures = state::Providers::get<state::AnalyticProvider>();
    QList<PartScore> parts;
    for (const auto section : {core::TestPart::listening, core::TestPart::reading}) {
        // Part numbers start at 1 and the averages at index 0: part 5 reads partAverages[4].
        for (const auto &part : core::toeicParts(section))
            parts.append({figures.partAverages[std::size_t(part.number - 1)], part.total, part.label});
    }
    m_list = new PartScoreList(parts);
    ui::scrollColumn(this)->addWidget(m_list);
}

} // namespace quintavel::screens
