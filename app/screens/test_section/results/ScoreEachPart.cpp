/*
 * Puts a dark top bar over a scrolling list of part scores. The test part in the shared state
 * decides which list is built, and that list tallies the scores in its own constructor, so the
 * state must be filled before this screen is created.
 */
#include "ScoreEachPart.h"

#include "ShowListeningScoreEachPart.h"
#include "ShowReadingScoreEachPart.h"
#include "state/TestAndQuizProvider.h"
#include "ui/IconButton.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace quintavel::screens {

ScoreEachPart::ScoreEachPart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ScoreEachPart"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new ui::TopBar(QString(), this);
    bar->setDark(true);
    bar->setCloseIcon(QStringLiteral("close-circle"));
    layout->addWidget(bar);

    // Every test part other than reading falls to the Listening list.
    const bool reading = state::testState().testPart == core::TestPart::reading;
    if (reading)
        m_list = new ShowReadingScoreEachPart;
    else
        m_list = new ShowListeningScoreEachPart;

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(15, 15, 15, 15);
    column->addWidget(m_list);
    // Takes up spare height, so a short list stays at the top.
    column->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("partScoresScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);
}

} // namespace quintavel::screens
