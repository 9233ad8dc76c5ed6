/*
 * Fetches the groups saved under one part label and shows them as cards, again on each change of
 * the favourites. Pressing a card records the group's title and id in the shared provider, then
 * pushes the screen with its questions.
 */
#include "screens/fav_answer/FavAnswerListDetail.h"

#include "screens/fav_answer/AnswerListDetail.h"
#include "screens/fav_answer/FavCards.h"
#include "state/FavAnswerProvider.h"
#include "state/Providers.h"
#include "ui/FutureView.h"
#include "ui/LoadFailedLine.h"
#include "ui/Navigator.h"

#include <QVBoxLayout>

namespace quintavel::screens {

FavAnswerListDetail::FavAnswerListDetail(const QString &part, QWidget *parent)
    : QWidget(parent), m_part(part), m_view(new ui::FutureView(this))
{
    setObjectName(QStringLiteral("FavAnswerListDetail"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(&state::Providers::get<state::FavAnswerProvider>(), &state::FavAnswerProvider::changed, this,
            &FavAnswerListDetail::load);
    load();
}

void FavAnswerListDetail::load()
{
    auto &favourites = state::Providers::get<state::FavAnswerProvider>();
    // A failed load is told apart first, since its list is empty too and would otherwise claim
    // that nothing has been saved.
    m_view->watch(favourites.fetchFavAnswers(m_part), [this](core::Fetched<QList<core::FavAnswerModel>> fetched) -> QWidget * {
        if (fetched.failedEmpty())
            return ui::loadFailedLine();
        const QList<core::FavAnswerModel> &groups = fetched.items;
        if (groups.isEmpty())
            return fav_cards::neutralLine(QStringLiteral("ยังไม่มีคำตอบที่บันทึกไว้ในหมวดนี้"));
        QStringList names;
        for (const auto &group : groups)
            names << group.groupTitle();
        return fav_cards::cardList(names, [this](int position) { openGroup(position); });
    });
}

// The position comes from the cards as drawn but is looked up in the provider's present list,
// which may have become shorter, hence the range check.
void FavAnswerListDetail::openGroup(int position)
{
    auto &favourites = state::Providers::get<state::FavAnswerProvider>();
    if (position < 0 || position >= favourites.favAnswers.size())
        return;
    const auto &group = favourites.favAnswers.at(position);
    // Must be set before AnswerListDetail is built, because its constructor reads the title from
    // the provider.
    favourites.selectedDisplayTitle = group.groupTitle();
    favourites.selectedDocId = group.docid.value_or(QString());
    if (auto *navigator = ui::Navigator::of(this))
        navigator->push(new AnswerListDetail(position, m_part));
}

} // namespace quintavel::screens
