/*
 * Builds the page that sets a word list's cards above a fixed bar of actions. wordListPage()
 * reduces the word records to their texts, and the bar carries these into the quiz: startQuiz()
 * fills the shared quiz pool and the saved-word flag, then pushes the quiz screen. The PDF action
 * comes from the caller as a function, so the bar needs no address.
 */
#include "WordListBottomBar.h"

#include "VocabQuizScreen.h"
#include "WordListDetailTwo.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"
#include "state/VocabQuizProvider.h"
#include "ui/Icon.h"
#include "ui/Navigator.h"
#include "ui/PillButton.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

// The leading space in texts such as " PDF" keeps the label off the icon; the accessible name is
// trimmed, so a screen reader gets "PDF".
QPushButton *action(const QString &text, const QString &icon, const char *objectName, QWidget *parent)
{
    auto *button = new ui::PillButton(text, ui::Colors::primary, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(text.trimmed());
    button->setIcon(ui::Icon::icon(icon, ui::Colors::onPrimary, 22));
    button->setIconSize(QSize(22, 22));
    button->setFixedHeight(48);
    button->setMinimumWidth(160);
    return button;
}

} // namespace

WordListBottomBar::WordListBottomBar(QStringList words, bool savedWords, std::function<void()> openPdf,
                                     QWidget *parent)
    : QWidget(parent), m_words(std::move(words)), m_savedWords(savedWords)
{
    setObjectName(QStringLiteral("WordListBottomBar"));
    setFixedHeight(barHeight);
    // A QWidget subclass paints its style sheet background only with this attribute; without it
    // the background and the top border would not show.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#WordListBottomBar { background: %1; border-top: 1px solid %2; }")
                      .arg(ui::Colors::surface.name(), ui::Colors::divider.name()));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::Spacing::l, 0, ui::Spacing::l, 0);
    // Equal stretches share out the spare width: three around two buttons, or two around Quiz
    // alone, which centres it.
    row->addStretch(1);
    if (openPdf) {
        m_pdf = action(QStringLiteral(" PDF"), QStringLiteral("download"), "pdfButton", this);
        connect(m_pdf, &QPushButton::clicked, this, [openPdf = std::move(openPdf)] { openPdf(); });
        row->addWidget(m_pdf);
        row->addStretch(1);
    }
    m_quiz = action(QStringLiteral(" Quiz"), QStringLiteral("play"), "quizButton", this);
    connect(m_quiz, &QPushButton::clicked, this, &WordListBottomBar::startQuiz);
    row->addWidget(m_quiz);
    row->addStretch(1);
}

void WordListBottomBar::startQuiz()
{
    // Words already in the pool stay: each list's Quiz adds its whole list again.
    state::vocabQuiz().wordPool << m_words;
    // Set before the quiz screen is constructed, and on each start, so the flag of an earlier list
    // does not carry over.
    state::Providers::get<state::VocabMeaningProvider>().isSavedWord = m_savedWords;
    if (auto *navigator = ui::Navigator::of(this))
        navigator->push(new VocabQuizScreen);
}

QWidget *wordListPage(const core::VocabTitleModel &list, const QList<core::VocabList> &words, bool savedWords,
                      std::function<void()> openPdf)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch factor gives the cards all the height that the bar's fixed 80 leaves.
    column->addWidget(new WordListDetailTwo(list, words, page), 1);
    QStringList texts;
    for (const core::VocabList &word : words)
        texts << word.word;
    column->addWidget(new WordListBottomBar(texts, savedWords, std::move(openPdf), page));
    return page;
}

} // namespace quintavel::screens
