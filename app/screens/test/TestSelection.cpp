/*
 * Lists the two sections followed by the exam entry and routes a tap by its index. The sections
 * open a catalogue directly, while the exam goes through the sign-in gate.
 */
#include "screens/test/TestSelection.h"

#include "screens/common/SignInGate.h"
#include "screens/exam/ExamListScreen.h"
#include "screens/test/TestTitleList.h"
#include "ui/HomeCollectionView.h"
#include "ui/Navigator.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"


namespace quintavel::screens {

namespace {
// The order fixes the tap indexes: 0 is Listening, 1 is Reading, and the exam entry appended after
// them is 2. The texts are also what TestTitleList compares against.
const QStringList kSections{QStringLiteral("Listening"), QStringLiteral("Reading")};
} // namespace

TestSelection::TestSelection(QWidget *parent) : ui::PlainScreen(QStringLiteral("ข้อสอบโทอิค"), nullptr, parent)
{
    setObjectName("TestSelection");
    topBar()->setCloseIcon("close-circle");
    setBody(new ui::HomeCollectionView(QStringList(kSections) << examEntry, "pencil-outline", ui::Colors::primary,
                                       ui::EntryTap([this](int index) { open(index); })));
}

void TestSelection::open(int index)
{
    if (index < kSections.size()) {
        if (auto *navigator = ui::Navigator::of(this))
            navigator->push(new TestTitleList(kSections.at(index)));
        return;
    }
    // The exam keeps the learner's history: it is for a signed-in learner only.
    SignInGate::open(this, [] { return new ExamListScreen; });
}

} // namespace quintavel::screens
