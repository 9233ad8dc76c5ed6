/*
 * Builds the page for one section of a test. Given a section, the constructor works out countdown
 * and audio from the first one and lets QuizPageFrame::fill() build the page, keeping the top bar
 * it returns. Given none, it lays out a bar and a message itself.
 */
#include "screens/quiz_from_test/QuizFromTestSection.h"

#include "screens/common/MissingContentView.h"
#include "screens/test_section/QuizPageFrame.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

#include <QVBoxLayout>

namespace quintavel::screens {

QStringList QuizFromTestSection::audioFor(const Section &section)
{
    // front() on an empty list is undefined, so this check must come first.
    if (section.quizDetails.empty())
        return {};
    const auto &first = section.quizDetails.front();
    return QuizPageFrame::audioLinksFor(section.quizDetails.size() >= 4 ? first.quizFromTestAudio : first.questionAudio);
}

int QuizFromTestSection::countdownFor(const Section &section)
{
    // 5 questions give 5 * 40 = 200 seconds; no questions give 0.
    return secondsPerReadingQuestion * int(section.quizDetails.size());
}

QuizFromTestSection::QuizFromTestSection(std::vector<Section> sections, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QuizFromTestSection"));
    if (sections.empty()) {
        QuizPageFrame::paintBackground(this);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // Adds to layout(), so the column above must already be installed.
        showMissingSection();
        return;
    }

    setAccessibleName(state::testState().quizTitle);
    // Both values are read before the call below, which moves `sections` away.
    const int countdown = countdownFor(sections.front());
    const QStringList audio = audioFor(sections.front());
    m_topBar = QuizPageFrame::fill(this, std::move(sections), countdown, audio).topBar;
}

void QuizFromTestSection::showMissingSection()
{
    auto *bar = new ui::TopBar(QString(), this);
    bar->setCloseIcon(QStringLiteral("close-circle"));
    m_topBar = bar;
    layout()->addWidget(bar);

    auto *body = new MissingContentView(QStringLiteral("ไม่พบควิซนี้ในข้อสอบแล้ว"), QStringLiteral("missingSection"),
                                        QStringLiteral("closeMissing"), this);
    static_cast<QVBoxLayout *>(layout())->addWidget(body, 1);
}

} // namespace quintavel::screens
