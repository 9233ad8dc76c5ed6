#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

namespace quintavel::ui { class IconButton; }

namespace quintavel::screens {

// The bar after submission: the right word's meaning, the choices switched between
// Thai meanings and English headwords, and the next question.
class VocabQuizAnswerButtonGroup : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 50;
    explicit VocabQuizAnswerButtonGroup(QWidget *parent = nullptr);

    ui::IconButton *linkButton() const { return m_link; }
    ui::IconButton *translateButton() const { return m_translate; }
    ui::IconButton *nextButton() const { return m_next; }

    void openAnswer();
    static void flipEntry();
    // Clears the submission, the pick and the headwords, then draws the next question.
    static QCoro::Task<void> next();

private:
    ui::IconButton *m_link;
    ui::IconButton *m_translate;
    ui::IconButton *m_next;
};

} // namespace quintavel::screens
