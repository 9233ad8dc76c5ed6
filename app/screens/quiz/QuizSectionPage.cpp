/*
 * Loads one quiz and swaps its question pages in when they arrive. The constructor puts a plain
 * top bar over a loader and starts the request; the loader then calls build with the sections.
 * That either returns a notice for an empty quiz or hides the plain bar and lets QuizPageFrame
 * fill a new widget.
 */
#include "screens/quiz/QuizSectionPage.h"

#include "screens/common/MissingContentView.h"
#include "screens/quiz/QuizTitleCollectionView.h"
#include "screens/test_section/QuizPageFrame.h"
#include "services/quiz/GetQuiz.h"
#include "state/TestAndQuizProvider.h"
#include "ui/FutureView.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

#include <QVBoxLayout>

namespace quintavel::screens {

int QuizSectionPage::readingSeconds(const std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> &sections)
{
    // A first section with 5 questions gives 40 * 5 = 200 seconds; further sections add nothing.
    // No sections give 0, which also keeps front() from being called on an empty vector.
    return sections.empty() ? 0 : secondsPerQuestion * int(sections.front().quizDetails.size());
}

QuizSectionPage::QuizSectionPage(const core::TitlePageDataModel &title, QWidget *parent)
    : QWidget(parent), m_waitingBar(new ui::TopBar(QuizTitleCollectionView::cardTitle(title), this)),
      m_loader(new ui::FutureView(this))
{
    setObjectName(QStringLiteral("quizSectionPage"));
    QuizPageFrame::paintBackground(this);
    m_waitingBar->setCloseIcon(QStringLiteral("close-circle"));
    m_loader->setObjectName(QStringLiteral("quizLoader"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_waitingBar);
    column->addWidget(m_loader, 1);

    // Loaded once when the page opens: answers given on it must not be lost to a reload.
    const core::TestPart part = state::testState().testPart;
    // A title without a link still goes through the request, with an empty string as the link.
    m_loader->watch(services::GetQuiz::getQuiz(title.quizLink.value_or(QString()), part),
                    [this](std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> sections) {
                        return build(std::move(sections));
                    });
}

QWidget *QuizSectionPage::build(std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> sections)
{
    if (sections.empty()) {
        // Nothing to take: the plain bar stays, and a button, so the learner can leave.
        return new MissingContentView(QStringLiteral("ไม่พบเนื้อหาของควิซนี้"), QStringLiteral("emptyQuiz"),
                                      QStringLiteral("closeEmptyQuiz"));
    }
    // Hidden here because the filled content has the section's own top bar; two bars would show
    // otherwise.
    m_waitingBar->hide();
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("quizContent"));
    // The countdown and the audio links must be taken before the sections are moved into fill, as
    // the vector cannot be relied on afterwards.
    const int countdown = readingSeconds(sections);
    const QStringList audio = QuizPageFrame::audioLinksFor(sections.front().audioLinkNoDirection);
    QuizPageFrame::fill(content, std::move(sections), countdown, audio);
    return content;
}

} // namespace quintavel::screens
