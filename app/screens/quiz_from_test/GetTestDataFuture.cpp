#include "screens/quiz_from_test/GetTestDataFuture.h"

#include "screens/quiz_from_test/QuizFromTestCollectionView.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "ui/LoadFailedLine.h"

namespace quintavel::screens {

GetTestDataFuture::GetTestDataFuture(const core::ActualTestTitleDataModel &entry, bool finishedMode, QWidget *parent)
    : ui::FutureView(parent), m_entry(entry), m_finishedMode(finishedMode)
{
    setObjectName(QStringLiteral("quizFromTestLoader"));
    connect(&state::Providers::get<state::RecordAnswerProvider>(), &state::RecordAnswerProvider::changed, this,
            &GetTestDataFuture::load);
    load();
}

void GetTestDataFuture::load()
{
    auto &records = state::Providers::get<state::RecordAnswerProvider>();
    const auto part = state::testState().testPart;
    const bool finished = m_finishedMode;
    watch(records.fetchTestFromQuizData(m_entry.detailsLink.value_or(QString()), finished, part),
          [&records, finished](core::Fetched<std::vector<state::RecordAnswerProvider::Section>> fetched) -> QWidget * {
              // Nothing to show because nothing arrived: not "all done", not "none yet".
              if (fetched.failedEmpty())
                  return ui::loadFailedLine();
              // The cards are built from this fetch's own results: a later fetch may already
              // be under way and rewrite the holder's lists.
              return new QuizFromTestCollectionView(std::move(fetched.items), records.quizFromTestRecords, finished);
          });
}

} // namespace quintavel::screens
