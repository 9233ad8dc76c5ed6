#include "screens/test/TestSelection.h"

#include "screens/common/SignInGate.h"
#include "screens/exam/ExamListScreen.h"
#include "screens/test/TestTitleList.h"
#include "ui/HomeCollectionView.h"
#include "ui/Navigator.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

#include <QPointer>

namespace quintavel::screens {

namespace {
const QStringList kSections{QStringLiteral("Listening"), QStringLiteral("Reading")};
} // namespace

TestSelection::TestSelection(QWidget *parent) : ui::PlainScreen(QStringLiteral("ข้อสอบโทอิค"), nullptr, parent)
{
    setObjectName("TestSelection");
    topBar()->setCloseIcon("close-circle");
    setBody(new ui::HomeCollectionView(QStringList(kSections) << examEntry, "pencil-outline", ui::Colors::primary,
                                       ui::EntryTap([this](int index) { open(index); })));
}

QCoro::Task<void> TestSelection::open(int index)
{
    QPointer<TestSelection> self(this);
    if (index < kSections.size()) {
        if (auto *navigator = ui::Navigator::of(this))
            navigator->push(new TestTitleList(kSections.at(index)));
        co_return;
    }
    // The exam keeps the learner's history: it is for a signed-in learner only.
    if (m_opening)
        co_return;
    m_opening = true;
    const bool signedIn = co_await SignInGate::pass(this);
    if (!self)
        co_return;
    m_opening = false;
    if (!signedIn)
        co_return;
    if (auto *navigator = ui::Navigator::of(self))
        navigator->push(new ExamListScreen);
}

} // namespace quintavel::screens
