#pragma once

#include "core/models/VocabList.h"
#include "core/models/VocabTitleModel.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPushButton;

namespace quintavel::screens {

// The bar under a word list: " PDF" opens the list's printable page, " Quiz" adds the
// list's words to the vocabulary quiz and opens it. Without a PDF action the bar holds
// " Quiz" alone, centred; otherwise the two are spread evenly.
class WordListBottomBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 80;

    // `savedWords`: the words are the learner's saved words, so the quiz opens their
    // meanings with the delete button. `openPdf` may be empty: no PDF action.
    WordListBottomBar(QStringList words, bool savedWords, std::function<void()> openPdf, QWidget *parent = nullptr);

    QPushButton *pdfButton() const { return m_pdf; }
    QPushButton *quizButton() const { return m_quiz; }

private:
    void startQuiz();

    QStringList m_words;
    bool m_savedWords;
    QPushButton *m_pdf = nullptr;
    QPushButton *m_quiz;
};

// A word list's page: the word cards of `list` over its bottom bar.
QWidget *wordListPage(const core::VocabTitleModel &list, const QList<core::VocabList> &words, bool savedWords,
                      std::function<void()> openPdf);

} // namespace quintavel::screens
