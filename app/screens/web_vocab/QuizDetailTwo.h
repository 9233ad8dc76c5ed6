#pragma once

#include <QList>
#include <QScrollArea>

class QLabel;

namespace quintavel::ui { class Spinner; }

namespace quintavel::screens {

class FirstMeaning;
class QuizChoice;

// The question of the vocabulary quiz: the English word (a spinner in its place while its
// meaning comes), then its three choices. Before submission a choice is picked; after
// it, a choice opens its word's meaning.
class QuizDetailTwo : public QScrollArea {
    Q_OBJECT
public:
    explicit QuizDetailTwo(QWidget *parent = nullptr);

    QLabel *questionWord() const { return m_word; }
    ui::Spinner *questionSpinner() const { return m_spinner; }
    QList<QuizChoice *> choices() const { return m_choices; }

    // What a tap on choice `index` does: picks it, or once submitted opens its meaning.
    void choose(int index);

private:
    void refresh();

    QLabel *m_word;
    ui::Spinner *m_spinner;
    FirstMeaning *m_meaning;
    QList<QuizChoice *> m_choices;
};

} // namespace quintavel::screens
