#include "VocabAnswerScreen.h"

#include "AnswerWords.h"
#include "screens/web_vocab/ShowWordList.h"

#include <QVBoxLayout>

namespace quintavel::screens {

// The words are made at once from the text, so the list shows without a wait.
VocabAnswerScreen::VocabAnswerScreen(const QString &answerText, QWidget *parent)
    : QWidget(parent), m_words(AnswerWords::fromText(answerText)), m_list(new ShowWordList(m_words, this))
{
    setObjectName(QStringLiteral("VocabAnswerScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
}

} // namespace quintavel::screens
