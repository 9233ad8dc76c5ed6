#pragma once

#include "screens/review/ReviewCardFace.h"
#include "state/ReviewSession.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace quintavel::screens {

// The review tab: what is left today, the card shown with "แสดงคำตอบ", the four grades
// each with the wait it would give, "ย้อนกลับ" for the last grade, and, when nothing is
// due, when the next card comes and how many new cards are left today; under it the
// number of new cards a day.
class ReviewPane : public QWidget {
    Q_OBJECT
public:
    inline static const QString showAnswerText = QStringLiteral("แสดงคำตอบ");
    inline static const QString undoText = QStringLiteral("ย้อนกลับ");
    inline static const QString newPerDayText = QStringLiteral("คำใหม่ต่อวัน");
    static const std::array<QString, 4> gradeNames; // Again, Hard, Good, Easy
    // Why no card can show, when the learner's file is not open.
    inline static const QString signedOutText = QStringLiteral("กรุณาเข้าสู่ระบบก่อนทบทวนคำศัพท์");
    inline static const QString newerLayoutText =
        QStringLiteral("ข้อมูลการทบทวนในเครื่องนี้บันทึกโดย Quintavel รุ่นที่ใหม่กว่า จึงไม่ได้เปิดและไม่ได้แก้ไข\n"
                       "กรุณาใช้รุ่นที่ใหม่กว่าเพื่อทบทวนต่อ");
    inline static const QString migrationFailedText =
        QStringLiteral("ปรับข้อมูลการทบทวนให้ใช้กับรุ่นนี้ไม่สำเร็จ ข้อมูลเดิมยังอยู่ครบ\nลองปิดแล้วเปิดโปรแกรมอีกครั้ง");
    inline static const QString unavailableText =
        QStringLiteral("เปิดข้อมูลการทบทวนไม่ได้ในขณะนี้ ข้อมูลเดิมยังอยู่ครบ\nลองใหม่อีกครั้งภายหลัง");
    static QString closedText(state::ReviewDeck::Access access);

    explicit ReviewPane(state::ReviewSession &session, QWidget *parent = nullptr);

    ReviewCardFace *face() const { return m_face; }
    QPushButton *showAnswerButton() const { return m_show; }
    QPushButton *gradeButton(state::ReviewSession::Grade grade) const;
    QPushButton *undoButton() const { return m_undo; }
    QSpinBox *newPerDay() const { return m_newPerDay; }
    QLabel *remaining() const { return m_remaining; }
    QLabel *doneText() const { return m_done; }

    // The keys: show the answer, grade, undo; each does nothing when it does not apply.
    void showAnswer();
    void grade(state::ReviewSession::Grade grade);
    void undo();

    // Draws the session as it stands.
    void follow();

private:
    QWidget *buildGrades();
    QWidget *buildDone();
    void showCard();

    state::ReviewSession &m_session;
    QLabel *m_remaining;
    QStackedWidget *m_stack;
    QWidget *m_cardPage;
    QPointer<ReviewCardFace> m_face;
    qint64 m_faceCard = -1;
    QPushButton *m_show;
    QWidget *m_grades;
    std::array<QPushButton *, 4> m_gradeButtons{};
    QPushButton *m_undo;
    QLabel *m_done;
    QSpinBox *m_newPerDay;
    // While nothing shows, looks again now and then: a step in learning comes due.
    QTimer m_recheck;
};

} // namespace quintavel::screens
