/*
 * Builds the results page of an attempt by reading the shared test state once in the constructor.
 * The scores and the time line become labels in a scrollable column, with the buttons beneath
 * them. From there control goes one of two ways: showAnswers() rewinds the shared pager and closes
 * this screen, while showPartScores() opens a ScoreEachPart.
 */
#include "ScoreAfterTest.h"

#include "ScoreEachPart.h"
#include "state/TestAndQuizProvider.h"
#include "ui/OverlayScreen.h"
#include "ui/PillButton.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

// The label is made without a parent; the layout it is added to hands it to the page, so a caller
// must add it to one or own it.
QLabel *boldText(const QString &text, int pixelSize, const QString &objectName)
{
    auto *label = new QLabel(text);
    QFont font = ui::Theme::font(ui::TextRole::DisplayLarge);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setObjectName(objectName);
    return label;
}

// An empty text means there is no line to show; the colour is then left unset.
struct TimeLine {
    QString text;
    QColor color;
};

// Reading only: how the time left compares with the limit, or that the clock was not used.
TimeLine timeLineOf(const state::TestAndQuizProvider &test)
{
    if (test.testPart != core::TestPart::reading)
        return {};
    // Shared opening of the two timed cases; the default case does not use it.
    const QString times = QStringLiteral("เวลาที่เหลือ = ") + test.timeUse + QStringLiteral(" นาที -> ");
    switch (test.userOnTimeReading) {
    case core::UserOnTimeReading::yes:
        return {times + QStringLiteral("น้อยกว่าเวลาที่กำหนด( ") + test.expectedTime + QStringLiteral(" นาที )"),
                ui::Colors::success};
    case core::UserOnTimeReading::no:
        return {times + QStringLiteral("มากกว่าเวลาที่กำหนด( ") + test.expectedTime + QStringLiteral(" นาที )"),
                ui::Colors::error};
    default:
        return {QStringLiteral("ไม่ได้กดจับเวลา"), ui::Colors::primary};
    }
}

} // namespace

ScoreAfterTest::ScoreAfterTest(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ScoreAfterTest"));
    const auto &test = state::testState();

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::xl, ui::Spacing::m, ui::Spacing::xl);
    column->setSpacing(ui::Spacing::m);
    // This stretch and the one at the end share the spare height, which centres the content when
    // it is shorter than the window.
    column->addStretch(1);

    column->addWidget(boldText(QStringLiteral("คะแนนที่ได้"), 30, QStringLiteral("scoreHeading")));
    // A score list this program did not write may have no total; then no score is shown.
    m_score = boldText(test.calculateScore(test.userScores).value_or(QString()), 100, QStringLiteral("scaledScore"));
    column->addWidget(m_score);
    // calculateTotalCorrect may also give no value; the line then keeps its wording and leaves the
    // number blank.
    const auto correct = test.calculateTotalCorrect(test.userScores);
    column->addWidget(boldText(QStringLiteral("จำนวนข้อถูก = ") + (correct ? QString::number(*correct) : QString()),
                               20, QStringLiteral("totalCorrect")));

    const TimeLine line = timeLineOf(test);
    m_timeLine = boldText(line.text, 18, QStringLiteral("timeLine"));
    m_timeLine->setStyleSheet(QStringLiteral("color: %1;").arg(line.color.name()));
    m_timeLine->setVisible(!line.text.isEmpty());
    column->addWidget(m_timeLine);
    column->addSpacing(ui::Spacing::s);

    auto *answers = new ui::PillButton(QStringLiteral("ดูเฉลยคำตอบ"), ui::Colors::primary, this);
    answers->setObjectName(QStringLiteral("showAnswersButton"));
    answers->setFixedSize(250, 40);
    connect(answers, &QPushButton::clicked, this, &ScoreAfterTest::showAnswers);
    column->addWidget(answers, 0, Qt::AlignHCenter);

    // Other action types get no button for the part scores.
    if (test.actionType == core::ActionType::test) {
        auto *parts = new ui::PillButton(QStringLiteral("ดูคะแนนแต่ละพาร์ท"), QColor(0x37, 0x47, 0x4F), this);
        parts->setObjectName(QStringLiteral("showPartScoresButton"));
        parts->setFixedSize(250, 40);
        connect(parts, &QPushButton::clicked, this, &ScoreAfterTest::showPartScores);
        column->addWidget(parts, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scoreScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body must have its layout before setWidget, or it would stay invisible; the scroll area
    // owns it from here on.
    scroll->setWidget(body);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void ScoreAfterTest::showAnswers()
{
    // The pager shows the first question at once, so the review starts there.
    state::testState().pageController.moveTo(0, false);
    ui::ScreenRoute::close(this);
}

// A new screen is made on each call, so the parts are tallied from the score list as it stands
// then.
void ScoreAfterTest::showPartScores() { ui::ScreenRoute::open(this, new ScoreEachPart); }

} // namespace quintavel::screens
