#include "screens/quiz/QuizCollectionView.h"

#include "screens/common/SignInGate.h"
#include "screens/quiz/QuizParts.h"
#include "screens/quiz/QuizTitleList.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Navigator.h"
#include "ui/Theme.h"

#include <QPointer>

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
    if (m_opening)
        co_return;
    m_opening = true;
    const QString label = QuizParts::labels().value(index);
    QPointer<QuizCollectionView> self(this);
    auto &test = state::Providers::get<state::TestAndQuizProvider>();
    test.selectedPart = label;
    test.testPart = QuizParts::sectionOf(label).value_or(core::TestPart::reading);
    const bool signedIn = co_await SignInGate::pass(this, SignInGate::Log::result);
    if (!self)
        co_return;
    m_opening = false;
    if (!signedIn)
        co_return;
    // The list is made when it opens: the navigator deletes a page it pops, and a list
    // keeps no data of its own.
    if (auto *navigator = ui::Navigator::of(self))
        navigator->push(new QuizTitleList(label));
}

} // namespace quintavel::screens
