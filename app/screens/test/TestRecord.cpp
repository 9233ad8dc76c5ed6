/*
 * Keeps one test entry and shows its saved answer records through a FutureView. The constructor
 * puts the view in place, subscribes to the records holder and starts the first load; each later
 * change runs the same load again.
 */
#include "screens/test/TestRecord.h"

#include "screens/test/TestRecordCollectionView.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "ui/FutureView.h"
#include "ui/LoadFailedLine.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

TestRecord::TestRecord(const core::ActualTestTitleDataModel &entry, QWidget *parent)
    : ui::PlainScreen(QStringLiteral("บันทึกคำตอบ"), nullptr, parent), m_entry(entry)
{
    setObjectName("TestRecord");
    topBar()->setCloseIcon("close-circle");
    m_view = new ui::FutureView;
    setBody(m_view);
    connect(&state::Providers::get<state::RecordAnswerProvider>(), &state::RecordAnswerProvider::changed, this,
            &TestRecord::load);
    load();
}

// A missing id is asked for as the empty text. The builder captures its own copy of the entry, so
// it does not depend on this screen when the answer arrives.
void TestRecord::load()
{
    auto &records = state::Providers::get<state::RecordAnswerProvider>();
    m_view->watch(records.fetchAnswerRecords(m_entry.rcOrLCID.value_or(QString())),
                  [entry = m_entry](core::Fetched<QList<core::AnswerRecordModel>> fetched) -> QWidget * {
                      // Only a failure with nothing to show gives the failure line; an empty
                      // successful read still reaches the collection view, which has its own text
                      // for it.
                      if (fetched.failedEmpty())
                          return ui::loadFailedLine();
                      return new TestRecordCollectionView(entry, std::move(fetched.items));
                  });
}

} // namespace quintavel::screens
