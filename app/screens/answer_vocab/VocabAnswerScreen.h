#pragma once

#include <QStringList>
#include <QWidget>

namespace quintavel::screens {

class ShowWordList;

// The English words of an answer, made once from its text, as a plain word list.
class VocabAnswerScreen : public QWidget {
    Q_OBJECT
public:
    explicit VocabAnswerScreen(const QString &answerText, QWidget *parent = nullptr);
    const QStringList &words() const { return m_words; }
    ShowWordList *list() const { return m_list; }

private:
    QStringList m_words;
    ShowWordList *m_list;
};

} // namespace quintavel::screens
