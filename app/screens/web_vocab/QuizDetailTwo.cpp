#include "QuizDetailTwo.h"

#include "FirstMeaning.h"
#include "QuizChoice.h"
#include "VocabMeaningScreen.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"
#include "state/VocabQuizProvider.h"
#include "ui/OverlayScreen.h"
#include "ui/Spinner.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

using state::vocabQuiz;

} // namespace

QuizDetailTwo::QuizDetailTwo(QWidget *parent)
    : QScrollArea(parent), m_word(ui::Theme::apply(new QLabel, ui::TextRole::DisplayLarge)),
      m_spinner(new ui::Spinner(m_word)), m_meaning(new FirstMeaning(this))
{
    setObjectName(QStringLiteral("QuizDetailTwo"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // Tab goes from choice to choice; the area itself is no stop
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(ui::Spacing::l, ui::Spacing::l, ui::Spacing::l, ui::Spacing::l);
    column->setSpacing(ui::Spacing::m);
    column->addStretch(1);
    m_word->setObjectName(QStringLiteral("questionWord"));
    m_word->setAlignment(Qt::AlignCenter);
    m_word->setWordWrap(true);
    // One line high while empty, so the spinner in its place does not move the choices.
    m_word->setMinimumHeight(m_word->fontMetrics().height());
    m_spinner->setObjectName(QStringLiteral("questionSpinner"));
    auto *wordLayout = new QHBoxLayout(m_word);
    wordLayout->setContentsMargins(0, 0, 0, 0);
    wordLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    column->addWidget(m_word);
    column->addSpacing(ui::Spacing::xl);
    for (int i = 0; i < 3; ++i) {
        auto *choice = new QuizChoice(i, page);
        connect(choice, &QAbstractButton::clicked, this, [this, i] { choose(i); });
        column->addWidget(choice, 0, Qt::AlignHCenter);
        m_choices << choice;
    }
    column->addStretch(2);
    setWidget(page);

    connect(m_meaning, &FirstMeaning::arrived, this, [this](const std::optional<core::VocabMeaningModel> &meaning) {
        // The headword of the first meaning; the word itself when the reply has none.
        const std::optional<QString> entry = meaning ? meaning->entry : std::nullopt;
        m_spinner->hide();
        m_word->setText(entry.value_or(m_meaning->word()));
        m_word->setAccessibleName(m_word->text());
    });
    connect(&vocabQuiz(), &state::VocabQuizProvider::changed, this, &QuizDetailTwo::refresh);
    refresh();
}

void QuizDetailTwo::refresh()
{
    const QString word = vocabQuiz().answer.value_or(QString());
    if (word != m_meaning->word()) {
        // A new word: the old one must not stand for it while its meaning comes.
        m_word->clear();
        m_spinner->show();
    }
    m_meaning->fetch(word);
    for (QuizChoice *choice : std::as_const(m_choices))
        choice->refresh();
}

void QuizDetailTwo::choose(int index)
{
    auto &q = vocabQuiz();
    if (!q.hasQuestion())
        return;
    if (!q.isSubmitted) {
        q.chosenIndex = index;
        q.notifyListeners();
        return;
    }
    auto &vocab = state::Providers::get<state::VocabMeaningProvider>();
    vocab.word = q.choices.at(index);
    vocab.isSavedWord = false;
    ui::ScreenRoute::open(this, new VocabMeaningScreen);
}

} // namespace quintavel::screens
