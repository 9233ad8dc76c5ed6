/*
 * Builds a grid of cover cards and handles the tap on one. The tap sets the shared current test,
 * waits until the test id is stored, and only then pushes the detail screen.
 */
#include "screens/test/TestTitleCollectionView.h"

#include "core/PreferencesStore.h"
#include "core/TestLink.h"
#include "screens/test/TestTitleDetail.h"
#include "state/TestAndQuizProvider.h"
#include "ui/CoverCard.h"
#include "ui/CardGrid.h"
#include "ui/Navigator.h"
#include "ui/ScrollColumn.h"

#include <QPointer>
#include <QVBoxLayout>

namespace quintavel::screens {

TestTitleCollectionView::TestTitleCollectionView(std::vector<core::ActualTestTitleDataModel> entries, QWidget *parent)
    : QScrollArea(parent), m_entries(std::move(entries))
{
    setObjectName("TestTitleCollectionView");
    auto *layout = ui::scrollColumn(this);
    auto *grid = new ui::CardGrid;
    layout->addWidget(grid);
    for (const auto &entry : m_entries) {
        const QString title = entry.displayTitle.value_or(QString());
        auto *card = ui::coverCard(title, entry.imageLink.value_or(QString()));
        card->setObjectName("testTitleCard");
        // Each card carries its own copy of the entry, so a tap needs no index into the list.
        connect(card, &QAbstractButton::clicked, this, [this, entry] { open(entry); });
        grid->addCard(card);
    }
    layout->addStretch();
}

// The entry is taken by value because it is used again after the wait, when the card and its
// captured copy may already be gone.
QCoro::Task<void> TestTitleCollectionView::open(core::ActualTestTitleDataModel entry)
{
    QPointer<TestTitleCollectionView> self(this);
    auto &test = state::testState();
    test.currentTest = {entry};
    const QString testId = core::TestLink::catalogueTestId(entry.detailsLink.value_or(QString()));
    // The detail, the test page and the records all read this id: store it before going on.
    co_await core::PreferencesStore::setString(core::PrefKeys::testId, testId);
    // The view can be closed during the write; without this check the navigator lookup would use a
    // destroyed widget.
    if (!self)
        co_return;
    if (auto *navigator = ui::Navigator::of(self))
        navigator->push(new TestTitleDetail(entry));
}

} // namespace quintavel::screens
