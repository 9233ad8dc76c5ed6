/*
 * Lays a list's words out as a grid of cards and opens the meaning of the one tapped. The word
 * travels through the shared VocabMeaningProvider and not as an argument: openWord() stores the
 * text and the saved-word flag there, then opens a meaning screen constructed without either. Both
 * must therefore be set first.
 */
#include "WordListDetailTwo.h"

#include "VocabMeaningScreen.h"
#include "core/DebugLog.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"
#include "ui/CardGrid.h"
#include "ui/OverlayScreen.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

WordListDetailTwo::ListCard::ListCard(const QString &listTitle, QWidget *parent) : ui::CardButton(listTitle, parent)
{
    setObjectName(QStringLiteral("wordCard"));
    setBorderColor(ui::Colors::primaryLight);
    auto *title = ui::Theme::apply(new QLabel(listTitle, this), ui::TextRole::LabelSmall);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    contentLayout()->setContentsMargins(ui::Spacing::s, ui::Spacing::s, ui::Spacing::s, ui::Spacing::s);
    contentLayout()->addWidget(title);
}

WordListDetailTwo::WordListDetailTwo(const core::VocabTitleModel &list, const QList<core::VocabList> &words,
                                     QWidget *parent)
    : QScrollArea(parent), m_list(list)
{
    setObjectName(QStringLiteral("WordListDetailTwo"));
    core::debugLog(QString::number(words.size()));
    auto *column = ui::scrollColumn(this);
    // An empty list gets a line of text; the grid is still added below it, with no cards.
    if (words.isEmpty()) {
        auto *empty = ui::Theme::apply(new QLabel(QStringLiteral("ไม่มีคำศัพท์")), ui::TextRole::BodyMedium);
        empty->setObjectName(QStringLiteral("emptyWords"));
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty);
    }
    auto *grid = new ui::CardGrid(180);
    column->addWidget(grid);
    for (const core::VocabList &word : words) {
        auto *card = new ListCard(word.word);
        // The text is captured by value, because `word` refers into a list that need not outlive
        // the constructor.
        connect(card, &QAbstractButton::clicked, this, [this, text = word.word] { openWord(text); });
        grid->addCard(card);
    }
    column->addStretch(1);
}

void WordListDetailTwo::openWord(const QString &word)
{
    auto &vocab = state::Providers::get<state::VocabMeaningProvider>();
    vocab.word = word;
    // An exact match on the title decides this. It is assigned at each opening, so true left by
    // the saved words is reset by the next list.
    vocab.isSavedWord = m_list.title == savedWordsTitle;
    ui::ScreenRoute::open(this, new VocabMeaningScreen);
}

} // namespace quintavel::screens
