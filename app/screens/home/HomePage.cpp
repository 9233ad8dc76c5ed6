/*
 * Lists the study entries of the Home tab and keeps a review count on the vocabulary entry. Both a
 * show event and a change of the review deck lead to showDueCount, which waits for the deck's
 * answer and then sets the note. Counts may overlap, so each takes a number and only the newest
 * may write.
 */
#include "screens/home/HomePage.h"

#include "screens/home/MenuScreens.h"
#include "state/Providers.h"
#include "state/ReviewDeck.h"

#include <QPointer>
#include <QTimer>

namespace quintavel::screens {

namespace {
// Zero-based place of the vocabulary entry in the constructor's list; it must change if entries
// are added or moved before it.
constexpr int kVocabularyEntry = 2;
} // namespace

HomePage::HomePage(QWidget *parent)
    : ui::MenuPage(QStringLiteral("Quintavel โทอิค"), QStringLiteral("flower"),
                   {
                       {QStringLiteral("ข้อสอบ"), menu::testSelection},
                       {QStringLiteral("Quiz"), menu::quizSelectPartScreen},
                       {QStringLiteral("คำศัพท์"), menu::webVocabScreen},
                       {QStringLiteral("คำตอบที่บันทึกไว้"), menu::favAnswerScreen},
                       {QStringLiteral("ข้อที่ตอบผิด"), menu::mistakeNotebookScreen},
                   },
                   parent)
{
    setObjectName(QStringLiteral("HomePage"));
    // A hidden page skips the count, because showEvent makes a new one anyway.
    connect(&state::Providers::get<state::ReviewDeck>(), &state::ReviewDeck::changed, this, [this] {
        if (isVisible())
            showDueCount();
    });
}

QString HomePage::dueText(int due) { return due > 0 ? QStringLiteral("ทบทวน %1 คำ").arg(due) : QString(); }

void HomePage::showEvent(QShowEvent *event)
{
    ui::MenuPage::showEvent(event);
    // Counted once Home shows: the first frame does not wait on the learner's database.
    QTimer::singleShot(0, this, [this] { showDueCount(); });
}

QCoro::Task<void> HomePage::showDueCount()
{
    // The page may be deleted during the wait. The guard is tested before m_counts, which is a
    // member and could not be read then.
    QPointer<HomePage> self(this);
    const quint64 count = ++m_counts;
    const std::optional<int> due = co_await state::Providers::get<state::ReviewDeck>().dueCount();
    // Only the latest count is shown (a sign-out may have come in between).
    if (!self || count != m_counts)
        co_return;
    // No answer is treated as 0, which gives an empty text and clears an old note.
    list()->cards().at(kVocabularyEntry)->setNote(dueText(due.value_or(0)));
}

} // namespace quintavel::screens
