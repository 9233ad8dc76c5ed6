/*
 * Draws a ReviewSession and passes the learner's actions on to it. The buttons call showAnswer(),
 * grade() and undo(), which hand over to the session; its changed signal runs follow(), which
 * redraws the pane from the session's state. follow() chooses between two stacked pages: the card,
 * filled by showCard(), or a text telling why there is none. While the text shows for a started
 * session, a timer refreshes the session so that a card coming due can appear.
 */
#include "screens/review/ReviewPane.h"

#include "core/Clock.h"
#include "core/review/IntervalText.h"
#include "screens/review/ReviewCardFace.h"
#include "ui/PillButton.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quintavel::screens {

using Grade = state::ReviewSession::Grade;

// Indexed by grade value minus one, as are kGradeColours and m_gradeButtons; the three must keep
// the same order.
const std::array<QString, 4> ReviewPane::gradeNames{QStringLiteral("ลืม"), QStringLiteral("ยาก"),
                                                    QStringLiteral("จำได้"), QStringLiteral("ง่าย")};

namespace {

// A card that comes due while the text page shows is noticed within about half a minute.
constexpr int kRecheckMs = 30 * 1000;
const std::array<QColor, 4> kGradeColours{ui::Colors::error, ui::Colors::blueGrey, ui::Colors::success,
                                          ui::Colors::primary};

QLabel *mutedLine(QWidget *parent)
{
    auto *label = ui::Theme::apply(new QLabel(parent), ui::TextRole::BodyMedium);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ui::Colors::mutedText.name()));
    return label;
}

} // namespace

// The session is held by reference and must outlive the pane. Widgets created here without a
// parent get one when they are added to the stack or to a layout.
ReviewPane::ReviewPane(state::ReviewSession &session, QWidget *parent)
    : QWidget(parent), m_session(session), m_remaining(mutedLine(this)), m_stack(new QStackedWidget(this)),
      m_cardPage(new QWidget), m_show(new ui::PillButton(showAnswerText, ui::Colors::primary)),
      m_undo(new ui::PillButton(undoText, ui::Colors::blueGrey)), m_done(mutedLine(nullptr)),
      m_newPerDay(new QSpinBox(this))
{
    setObjectName(QStringLiteral("ReviewPane"));
    // A click on the pane's own area gives it the keyboard focus, while Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::Spacing::m);
    m_remaining->setObjectName(QStringLiteral("reviewRemaining"));
    column->addWidget(m_remaining);

    auto *cardColumn = new QVBoxLayout(m_cardPage);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(ui::Spacing::m);
    m_show->setObjectName(QStringLiteral("showAnswer"));
    m_show->setFixedHeight(48);
    m_show->setMinimumWidth(200);
    connect(m_show, &QPushButton::clicked, this, &ReviewPane::showAnswer);
    cardColumn->addStretch(1); // the face goes above this, see showCard
    cardColumn->addWidget(m_show, 0, Qt::AlignHCenter);
    m_grades = buildGrades();
    cardColumn->addWidget(m_grades);
    m_stack->addWidget(m_cardPage);

    m_done->setObjectName(QStringLiteral("reviewDone"));
    m_done->setAlignment(Qt::AlignCenter);
    ui::Theme::apply(m_done, ui::TextRole::TitleMedium);
    m_stack->addWidget(m_done);
    column->addWidget(m_stack, 1);

    auto *bottom = new QHBoxLayout;
    m_undo->setObjectName(QStringLiteral("undoGrade"));
    m_undo->setFixedHeight(40);
    m_undo->setToolTip(QStringLiteral("Ctrl+Z"));
    connect(m_undo, &QPushButton::clicked, this, &ReviewPane::undo);
    bottom->addWidget(m_undo);
    bottom->addStretch(1);
    auto *perDayLabel = mutedLine(this);
    perDayLabel->setText(newPerDayText);
    perDayLabel->setWordWrap(false);
    bottom->addWidget(perDayLabel);
    m_newPerDay->setObjectName(QStringLiteral("newPerDay"));
    m_newPerDay->setAccessibleName(newPerDayText);
    m_newPerDay->setRange(0, core::review::LearnerDatabase::maxNewPerDay);
    m_newPerDay->setFont(ui::Theme::font(ui::TextRole::BodyMedium));
    m_newPerDay->setMinimumWidth(90);
    m_newPerDay->setMinimumHeight(36);
    perDayLabel->setBuddy(m_newPerDay);
    connect(m_newPerDay, &QSpinBox::valueChanged, this, [this](int count) { m_session.setNewPerDay(count); });
    bottom->addWidget(m_newPerDay);
    column->addLayout(bottom);

    // Only the interval is set here; follow() starts and stops the timer.
    m_recheck.setInterval(kRecheckMs);
    connect(&m_recheck, &QTimer::timeout, this, [this] {
        m_session.refresh();
        follow(); // the time to the next card has moved on
    });
    connect(&m_session, &state::ReviewSession::changed, this, &ReviewPane::follow);
    // Draws the first state, as no signal has come yet. It touches the labels, buttons and pages,
    // so it has to follow their creation.
    follow();
}

QWidget *ReviewPane::buildGrades()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("gradeRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::Spacing::s);
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(row);
        button->setObjectName(QStringLiteral("grade%1").arg(i + 1));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(ui::Theme::font(ui::TextRole::TitleSmall));
        button->setMinimumHeight(64);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                             " border-radius: 12px; padding: 4px 8px; }"
                                             "QPushButton:hover, QPushButton:focus { background: %2; }")
                                  .arg(kGradeColours[std::size_t(i)].name(),
                                       kGradeColours[std::size_t(i)].darker(120).name()));
        // Grades count from 1 and the loop from 0: i = 2 is Grade 3. The lambda copies the value,
        // and needs this-> because the captured `grade` hides the method of that name.
        const Grade grade = Grade(i + 1);
        connect(button, &QPushButton::clicked, this, [this, grade] { this->grade(grade); });
        layout->addWidget(button);
        m_gradeButtons[std::size_t(i)] = button;
    }
    return row;
}

// Reverses the numbering of buildGrades(): Grade 3 is index 2. The index is not checked, so the
// grade must be 1 to 4.
QPushButton *ReviewPane::gradeButton(Grade grade) const { return m_gradeButtons[std::size_t(int(grade) - 1)]; }

void ReviewPane::showAnswer() { m_session.showAnswer(); }

void ReviewPane::grade(Grade grade) { m_session.grade(grade); }

void ReviewPane::undo()
{
    // Asked before the undo, because the redraw that follows may disable the button and so take
    // the focus from it.
    const bool fromButton = QApplication::focusWidget() == m_undo;
    m_session.undo();
    // Space and Enter go to the card again, not to "ย้อนกลับ" for a second undo.
    if (fromButton)
        setFocus();
}

QString ReviewPane::closedText(state::ReviewDeck::Access access)
{
    // There is no default, so a compiler that checks enum switches can point out a new Access
    // value. signedOut and open share the text at the end.
    switch (access) {
    case state::ReviewDeck::Access::newerLayout:
        return newerLayoutText;
    case state::ReviewDeck::Access::migrationFailed:
        return migrationFailedText;
    case state::ReviewDeck::Access::unavailable:
        return unavailableText;
    case state::ReviewDeck::Access::signedOut:
    case state::ReviewDeck::Access::open:
        break;
    }
    return signedOutText;
}

void ReviewPane::showCard()
{
    // The session must have a current card, as it is used without a check; follow() makes sure of
    // that before calling.
    const auto &card = m_session.current();
    // A new face for every showing: the same card again (a short step, an undo) starts
    // from its front.
    const qint64 key = card->id * 100000 + card->memory.reps;
    // Card 7 with 3 reps has the key 700003, and with 4 reps 700004, so the face is replaced. Keys
    // of different cards stay apart while reps is below 100000. With an unchanged key the face
    // stays, and a mere redraw does not fetch the meanings again.
    if (!m_face || m_faceCard != key) {
        delete m_face;
        m_face = new ReviewCardFace(card->word, m_cardPage);
        // Index 0 puts the face above the stretch and the buttons. The cast is needed because
        // QLayout has no insertWidget(); the constructor gave this page a QVBoxLayout.
        static_cast<QVBoxLayout *>(m_cardPage->layout())->insertWidget(0, m_face, 0);
        m_face->show(); // at once, not on the layout's next turn
        m_faceCard = key;
    }
    const bool answer = m_session.answerShown();
    // A face can reveal its answer but has no call to hide it again; the front comes back only
    // with a new face.
    if (answer)
        m_face->showAnswer();
    m_show->setVisible(!answer);
    m_grades->setVisible(answer);
    if (answer) {
        // The waits belong to the current card, so the texts are set again on each draw with the
        // answer shown.
        for (int i = 0; i < 4; ++i) {
            const QString wait = core::review::intervalText(m_session.wouldWait(Grade(i + 1)));
            auto *button = m_gradeButtons[std::size_t(i)];
            button->setText(gradeNames[std::size_t(i)] + QStringLiteral("\n") + wait);
            button->setAccessibleName(QStringLiteral("%1 %2").arg(gradeNames[std::size_t(i)], wait));
        }
    }
    m_stack->setCurrentWidget(m_cardPage);
}

void ReviewPane::follow()
{
    // Noted first, because the steps below may hide, disable or delete the focused widget.
    // `focused` may dangle after them, so the end of the method asks QApplication again.
    QWidget *focused = QApplication::focusWidget();
    const bool focusHere = focused && (focused == this || isAncestorOf(focused));

    m_remaining->setText(QStringLiteral("เหลือวันนี้ %1 คำ").arg(m_session.dueNow()));
    m_undo->setEnabled(m_session.canUndo());
    {
        // Without the blocker, setValue() would emit valueChanged and send the number back to the
        // session, even one the spin box had clamped to its range.
        const QSignalBlocker quiet(m_newPerDay);
        m_newPerDay->setValue(m_session.newPerDay());
    }
    m_newPerDay->setEnabled(m_session.started());

    if (m_session.current()) {
        // No recheck is needed while a card is on screen; the text page starts the timer again.
        m_recheck.stop();
        showCard();
    } else {
        // The QPointer becomes null by itself, so the next card gets a new face even if it is the
        // same one.
        delete m_face;
        m_faceCard = -1;
        QString text;
        // Tested before the card count, so that a session that could not start gives its reason
        // instead of claiming there are no words.
        if (!m_session.started()) {
            text = closedText(m_session.access());
        } else if (m_session.cardCount() == 0) {
            text = QStringLiteral("ยังไม่มีคำให้ทบทวน\nบันทึกคำศัพท์ หรือกด \"เพิ่มเข้าทบทวน\" ในรายการคำศัพท์");
        } else {
            text = QStringLiteral("ทบทวนครบแล้ว");
            // With no next card the date line is left out. The wait is measured from the present
            // moment, so a card due in 600000 ms is shown with the text for ten minutes, and with
            // less at each later redraw.
            if (const auto next = m_session.nextDue()) {
                const qint64 wait = *next - core::Clock::now();
                text += QStringLiteral("\nคำถัดไปมาเมื่อ %1 (อีก %2)")
                            .arg(QDateTime::fromMSecsSinceEpoch(*next).toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                                 core::review::intervalText(wait));
            }
            text += QStringLiteral("\nคำใหม่ที่เหลือวันนี้ %1 คำ").arg(m_session.newLeftToday());
        }
        m_done->setText(text);
        m_done->setAccessibleName(text);
        m_stack->setCurrentWidget(m_done);
        // Starting a QTimer that is already running restarts it, so repeated draws leave a single
        // wait, counted from the latest.
        if (m_session.started())
            m_recheck.start();
    }
    // The keys go on working after a button the learner used is gone.
    if (focusHere && (!QApplication::focusWidget() || !QApplication::focusWidget()->isVisible()))
        setFocus();
}

} // namespace quintavel::screens
