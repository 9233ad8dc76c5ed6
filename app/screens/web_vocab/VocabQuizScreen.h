#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

class QAction;
class QStackedWidget;

namespace quintavel::ui { class FutureView; class TopBar; }

namespace quintavel::screens {

class QuizDetailTwo;
class VocabQuizAnswerButtonGroup;
class VocabQuizSummitBtn;

// The vocabulary quiz. Opening it draws a question unless the current one is
// submitted (the question outlives the screen); the body then follows
// VocabQuizProvider. Keys: 1 to 3 pick a choice, Enter submits, the right arrow goes
// to the next question.
class VocabQuizScreen : public QWidget {
    Q_OBJECT
public:
    inline static const QString tooFewWordsText = QStringLiteral("แบบทดสอบคำศัพท์ต้องมีคำศัพท์อย่างน้อย 3 คำ");

    explicit VocabQuizScreen(QWidget *parent = nullptr);
    ~VocabQuizScreen() override;

    ui::TopBar *topBar() const { return m_bar; }
    ui::FutureView *body() const { return m_body; }
    // The question and its bars, once drawn (null before, or when no question can be drawn).
    QuizDetailTwo *question() const;
    VocabQuizSummitBtn *submitBar() const;
    VocabQuizAnswerButtonGroup *answerBar() const;

private:
    // Draws the question; false (the error in the debug log) when it cannot be drawn.
    static QCoro::Task<bool> draw();
    QWidget *buildQuiz();
    QWidget *buildTooFewWords();
    void followState();
    void addKeys();

    ui::TopBar *m_bar;
    ui::FutureView *m_body;
    QPointer<QuizDetailTwo> m_question;
    QPointer<QStackedWidget> m_bars;
    QPointer<VocabQuizSummitBtn> m_submit;
    QPointer<VocabQuizAnswerButtonGroup> m_answer;
    QList<QAction *> m_openKeys;      // while the question is open
    QList<QAction *> m_submittedKeys; // once it is submitted
    bool m_shownSubmitted = false;
};

} // namespace quintavel::screens
