#include "screens/quiz/QuizCollectionView.h"

#include "screens/common/SignInGate.h"
#include "screens/quiz/QuizParts.h"
#include "screens/quiz/QuizTitleList.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Theme.h"


namespace quintavel::screens {

QuizCollectionView::QuizCollectionView(QWidget *parent)
    : ui::HomeCollectionView(QuizParts::labels(), QStringLiteral("pencil-outline"), ui::Colors::primary,
                             ui::EntryTap([this](int index) { openPart(index); }), parent)
{
    setObjectName("QuizCollectionView");
    setTopInset(ui::Spacing::m); // the first card clear of the top bar
}

QCoro::Task<void> QuizCollectionView::openPart(int index)
{
    const QString label = QuizParts::labels().value(index);
    // The part is selected before the sign-in check, whatever its answer.
    auto &test = state::testState();
    test.selectedPart = label;
    test.testPart = QuizParts::sectionOf(label).value_or(core::TestPart::reading);
    // The list is made when it opens: the navigator deletes a page it pops, and a list
    // keeps no data of its own.
    // Named, not a temporary of the co_await: a lambda in the coroutine frame has no linkage.
    std::function<QWidget *()> screen = [label] { return new QuizTitleList(label); };
    co_await SignInGate::open(this, std::move(screen), SignInGate::Log::result);
}

} // namespace quintavel::screens
