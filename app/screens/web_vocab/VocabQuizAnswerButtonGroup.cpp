/*
 * Three buttons act on the shared quiz state once a question is submitted. Link passes the answer
 * to VocabMeaningProvider and opens the meaning screen; translate and next change
 * VocabQuizProvider's fields and then notify its listeners. The bar keeps no quiz state of its
 * own, so what the learner sees changes through those notifications.
 */
#include "VocabQuizAnswerButtonGroup.h"

#include "VocabMeaningScreen.h"
#include "core/DebugLog.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"
#include "state/VocabQuizProvider.h"
#include "ui/IconButton.h"
#include "ui/OverlayScreen.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <exception>

namespace quintavel::screens {

namespace {

using state::vocabQuiz;

} // namespace

VocabQuizAnswerButtonGroup::VocabQuizAnswerButtonGroup(QWidget *parent)
    : QWidget(parent),
      m_link(new ui::IconButton(QStringLiteral("link"), QStringLiteral("link"), QStringLiteral("linkButton"), this,
                                ui::Colors::onPrimary, 30)),
      m_translate(new ui::IconButton(QStringLiteral("translate"), QStringLiteral("translate"),
                                     QStringLiteral("translateButton"), this, ui::Colors::onPrimary, 30)),
      m_next(new ui::IconButton(QStringLiteral("arrow-right"), QStringLiteral("next"), QStringLiteral("nextButton"), this,
                                ui::Colors::onPrimary, 30))
{
    setObjectName(QStringLiteral("VocabQuizAnswerButtonGroup"));
    setFixedHeight(barHeight);
    // A QWidget subclass does not paint a stylesheet background by itself; this attribute makes it
    // do so.
    setAttribute(Qt::WA_StyledBackground);
    // The id selector confines the background to the bar. For the buttons, a radius of 21px is
    // half of the 42px minimum size, which makes the highlight a circle at that size.
    setStyleSheet(QStringLiteral("#VocabQuizAnswerButtonGroup { background: %1; }"
                                 "QToolButton { border: none; border-radius: 21px; min-width: 42px; min-height: 42px; }"
                                 "QToolButton:hover, QToolButton:focus { background: %2; }")
                      .arg(ui::Colors::primary.name(), ui::Colors::primaryDark.name()));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // One stretch before the first button and one after each button give four equal gaps around
    // the three.
    row->addStretch(1);
    for (ui::IconButton *button : {m_link, m_translate, m_next}) {
        row->addWidget(button);
        row->addStretch(1);
    }
    connect(m_link, &QToolButton::clicked, this, &VocabQuizAnswerButtonGroup::openAnswer);
    connect(m_translate, &QToolButton::clicked, this, &VocabQuizAnswerButtonGroup::flipEntry);
    connect(m_next, &QToolButton::clicked, this, [] { next(); });
}

void VocabQuizAnswerButtonGroup::openAnswer()
{
    const auto &q = vocabQuiz();
    // With no answer set, the provider's word is left as it was and no screen opens.
    if (!q.answer)
        return;
    // isSavedWord stays as the quiz was opened: from the saved words, the right word
    // opens with its delete button.
    state::Providers::get<state::VocabMeaningProvider>().word = *q.answer;
    // The word must already be in the provider here, since VocabMeaningScreen copies it while it
    // is being constructed.
    ui::ScreenRoute::open(this, new VocabMeaningScreen);
}

void VocabQuizAnswerButtonGroup::flipEntry()
{
    auto &q = vocabQuiz();
    q.showEntry = !q.showEntry;
    // showEntry is a plain field, so listeners learn of the flip through this call.
    q.notifyListeners();
}

// Static and working on the provider alone, so the draw can end after the bar has been destroyed.
QCoro::Task<void> VocabQuizAnswerButtonGroup::next()
{
    auto &q = vocabQuiz();
    q.isSubmitted = false;
    q.showEntry = false;
    q.chosenIndex = state::VocabQuizProvider::noChoice;
    try {
        co_await q.randomQuiz();
    } catch (const std::exception &error) {
        core::debugLog(QString::fromUtf8(error.what()));
    }
    // Reached after a failed draw too. isSubmitted is already false by then, so the quiz screen
    // returns to its submit bar in either case.
    q.notifyListeners();
}

} // namespace quintavel::screens
