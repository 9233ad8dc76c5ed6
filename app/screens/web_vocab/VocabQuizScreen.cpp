/*
 * Draws a question when opened and shows either the quiz or a notice that it could not be drawn.
 * buildQuiz() creates the question with two stacked bars and connects followState(), which from
 * then on matches the visible bar, the enabled keys and the focus to isSubmitted. The submit and
 * answer bars change that flag in VocabQuizProvider and notify, so control comes back here through
 * the changed signal. The key actions are made before the question exists and reach it through
 * QPointers.
 */
#include "VocabQuizScreen.h"

#include "QuizDetailTwo.h"
#include "VocabQuizAnswerButtonGroup.h"
#include "VocabQuizSummitBtn.h"
#include "core/DebugLog.h"
#include "state/VocabQuizProvider.h"
#include "ui/FutureView.h"
#include "ui/IconButton.h"
#include "ui/KeyActions.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <exception>

namespace quintavel::screens {

namespace {

using state::vocabQuiz;

} // namespace

VocabQuizScreen::VocabQuizScreen(QWidget *parent)
    : QWidget(parent), m_bar(new ui::TopBar(QString(), this)), m_body(new ui::FutureView(this))
{
    setObjectName(QStringLiteral("VocabQuizScreen"));
    setAccessibleName(QStringLiteral("Vocabulary quiz"));
    setProperty("surface", "background");
    setAttribute(Qt::WA_StyledBackground);
    // ClickFocus leaves the screen out of the Tab order, while a click or setFocus() can still
    // give it the keyboard.
    setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar->setCloseIcon(QStringLiteral("close-circle"));
    layout->addWidget(m_bar);
    layout->addWidget(m_body, 1);
    // The actions must exist before the body is built, because buildQuiz() calls followState(),
    // which enables them.
    addKeys();
    m_body->watch(draw(), [this](bool drawn) { return drawn ? buildQuiz() : buildTooFewWords(); });
}

VocabQuizScreen::~VocabQuizScreen() = default;

// These accessors are defined here and not in the header because QPointer casts down from QObject,
// which needs the complete types included above.
QuizDetailTwo *VocabQuizScreen::question() const { return m_question; }
VocabQuizSummitBtn *VocabQuizScreen::submitBar() const { return m_submit; }
VocabQuizAnswerButtonGroup *VocabQuizScreen::answerBar() const { return m_answer; }

// An exception becomes false here, so the view's callback has a value to choose the notice by.
QCoro::Task<bool> VocabQuizScreen::draw()
{
    try {
        co_await vocabQuiz().randomQuiz();
        co_return true;
    } catch (const std::exception &error) {
        core::debugLog(QString::fromUtf8(error.what()));
    }
    co_return false;
}

QWidget *VocabQuizScreen::buildQuiz()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_question = new QuizDetailTwo(content);
    column->addWidget(m_question, 1);
    // Both bars declare a barHeight of 50, so one fixed height fits the stack and switching bars
    // does not move the question.
    m_bars = new QStackedWidget(content);
    m_bars->setFixedHeight(VocabQuizSummitBtn::barHeight);
    m_submit = new VocabQuizSummitBtn(m_bars);
    m_answer = new VocabQuizAnswerButtonGroup(m_bars);
    m_bars->addWidget(m_submit);
    m_bars->addWidget(m_answer);
    column->addWidget(m_bars);
    connect(&vocabQuiz(), &state::VocabQuizProvider::changed, this, &VocabQuizScreen::followState);
    // Storing the opposite of the real state gets followState() past its early return. For an open
    // question isSubmitted is false, so true is stored, the two differ and the focus goes to the
    // screen; a question already submitted sends it to the next button.
    m_shownSubmitted = !vocabQuiz().isSubmitted; // the first follow places the focus
    followState();
    return content;
}

QWidget *VocabQuizScreen::buildTooFewWords()
{
    auto *empty = ui::Theme::apply(new QLabel(tooFewWordsText), ui::TextRole::BodyMedium);
    empty->setObjectName(QStringLiteral("tooFewWords"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    return empty;
}

// Runs on every provider notification, including ones that leave isSubmitted alone, such as
// flipEntry(). Bar and keys can be set again without harm, but the focus moves only when the
// submitted state has changed, or it would be pulled from the button in use.
void VocabQuizScreen::followState()
{
    // The content belongs to the body and may be destroyed before the screen, in which case the
    // QPointer reads null.
    if (!m_bars)
        return;
    const bool submitted = vocabQuiz().isSubmitted;
    m_bars->setCurrentWidget(submitted ? static_cast<QWidget *>(m_answer) : m_submit);
    for (QAction *key : std::as_const(m_openKeys))
        key->setEnabled(!submitted);
    for (QAction *key : std::as_const(m_submittedKeys))
        key->setEnabled(submitted);
    if (submitted == m_shownSubmitted)
        return;
    m_shownSubmitted = submitted;
    // The keyboard goes on where the learner will: to the next question once submitted,
    // back to the screen (Enter submits there) for a new question.
    // Once the bars have switched and the content shows.
    QTimer::singleShot(0, this, [this, submitted] {
        // This runs on a later pass of the event loop, so the bar is checked again: the content
        // may have gone in the meantime.
        if (submitted && m_answer)
            m_answer->nextButton()->setFocus();
        else if (!submitted)
            setFocus();
    });
}

void VocabQuizScreen::addKeys()
{
    auto bind = [this](const QString &id, std::function<void()> handler) {
        QAction *action = ui::KeyActions::bind(this, id, handler);
        // Keys start disabled and followState() turns them on, so they do nothing while the draw
        // is running or when the notice is shown.
        action->setEnabled(false);
        return action;
    };
    // Ids count from 1 and choices from 0: vocabQuiz.choice1 calls choose(0) and vocabQuiz.choice3
    // calls choose(2).
    for (int i = 0; i < 3; ++i) {
        m_openKeys << bind(QStringLiteral("vocabQuiz.choice%1").arg(i + 1), [this, i] {
            if (m_question)
                m_question->choose(i);
        });
    }
    // A focused button (a choice, the close button) takes Enter first: KeyRouter.
    m_openKeys << bind(QStringLiteral("vocabQuiz.submit"), [this] {
        // click() sends the key through the button's clicked signal, so key and mouse share one
        // path into submit().
        if (m_submit)
            m_submit->click();
    });
    m_submittedKeys << bind(QStringLiteral("vocabQuiz.next"), [this] {
        if (m_answer)
            m_answer->nextButton()->click();
    });
}

} // namespace quintavel::screens
