/*
 * Shows the rules of a full exam for one pair of tests and starts it on a press. The press first
 * checks whether another exam is in progress and, if so, asks before giving it up. Starting is
 * asynchronous: the shared exam prepares the pair, and only then does the exam flow open the
 * section. The screen may be closed during the question or the wait, so both paths hold it by a
 * guarded pointer.
 */
#include "screens/exam/ExamRulesScreen.h"

#include "screens/exam/ExamFlow.h"
#include "state/FullExam.h"
#include "ui/AlertDialog.h"
#include "ui/Navigator.h"
#include "ui/PillButton.h"
#include "ui/ScrollColumn.h"
#include "ui/SurfaceCard.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {
using state::fullExam;
} // namespace

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays good and later calls cost nothing.
const QStringList &ExamRulesScreen::rules()
{
    static const QStringList lines{
        QStringLiteral("สอบต่อเนื่องกันเหมือนสอบจริง: ส่วน Listening 100 ข้อ แล้วต่อด้วยส่วน Reading 100 ข้อ"),
        QStringLiteral("ส่วน Listening: ไฟล์เสียงเริ่มเล่นทันทีและเล่นครั้งเดียวจนจบ หยุด ย้อน หรือปรับความเร็วไม่ได้ "
                       "ตอบคำถามได้ตลอดขณะฟัง"),
        QStringLiteral("เมื่อเสียงจบ หรือกด \"ไปส่วน Reading\" ข้อสอบจะไปส่วน Reading ทันที และกลับมาส่วน Listening ไม่ได้"),
        QStringLiteral("ส่วน Reading: มีเวลา 75 นาที นาฬิกาเริ่มนับถอยหลังทันทีและหยุดไม่ได้ เมื่อหมดเวลาจะส่งข้อสอบให้เอง"),
        QStringLiteral("กด \"ส่งข้อสอบ\" เมื่อทำเสร็จ แล้วดูคะแนนรวมเต็ม 990 พร้อมระดับ CEFR ของแต่ละส่วน"),
        QStringLiteral("ถ้าปิดโปรแกรมระหว่างสอบ กลับมา \"สอบต่อ\" ได้จากจุดเดิม"),
    };
    return lines;
}

// The pair is moved into the member, so the body must read m_pair; the parameter is left
// moved-from.
ExamRulesScreen::ExamRulesScreen(core::ExamPair pair, QWidget *parent)
    : ui::PlainScreen(QStringLiteral("สอบเสมือนจริง"), nullptr, parent), m_pair(std::move(pair))
{
    setObjectName(QStringLiteral("ExamRulesScreen"));
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("examRules"));
    auto *column = ui::scrollColumn(area);
    auto *title = ui::Theme::apply(new QLabel(m_pair.title()), ui::TextRole::TitleMedium);
    title->setWordWrap(true);
    column->addWidget(title);

    auto *card = new ui::SurfaceCard(QStringLiteral("examRulesCard"));
    card->column()->addWidget(ui::Theme::apply(new QLabel(QStringLiteral("กติกาการสอบ")), ui::TextRole::BodyLarge));
    for (const QString &rule : rules()) {
        auto *line = ui::Theme::apply(new QLabel(QStringLiteral("•  ") + rule), ui::TextRole::BodyMedium);
        line->setWordWrap(true);
        card->column()->addWidget(line);
    }
    column->addWidget(card);

    auto *startButton = new ui::PillButton(QStringLiteral("เริ่มสอบ"), ui::Colors::primary);
    startButton->setObjectName(QStringLiteral("startExam"));
    startButton->setFixedSize(250, 44);
    connect(startButton, &QPushButton::clicked, this, &ExamRulesScreen::askToStart);
    column->addWidget(startButton, 0, Qt::AlignHCenter);
    column->addStretch(1);
    setBody(area);
}

// With nothing in progress the exam starts at once. Otherwise the dialog is opened and the
// function returns without starting; only the confirming action goes on to start, while the
// cancelling one has no handler and leaves the old exam as it is.
void ExamRulesScreen::askToStart()
{
    if (!fullExam().book().inProgress) {
        start();
        return;
    }
    // Only one exam is kept in progress: a new one gives up the other.
    QPointer<ExamRulesScreen> self(this);
    auto *dialog = new ui::AlertDialog(
        this, QStringLiteral("มีข้อสอบที่ค้างไว้"),
        ui::AlertDialog::contentText(QStringLiteral("เริ่มชุดนี้แล้ว ข้อสอบที่ค้างไว้จะถูกยกเลิก")), false);
    dialog->addAction(QStringLiteral("ยืนยัน"), [self] {
        if (self)
            self->start();
    }, ui::AlertDialog::ActionStyle::Bold);
    dialog->addAction(QStringLiteral("ยกเลิก"));
    dialog->open();
}

// A coroutine whose first part, up to the wait, runs within the press itself. The flag is
// therefore set before a second press can be handled, and that press returns without starting the
// exam twice.
QCoro::Task<void> ExamRulesScreen::start()
{
    if (m_starting)
        co_return;
    m_starting = true;
    QPointer<ExamRulesScreen> self(this);
    co_await fullExam().start(m_pair);
    // The screen can be destroyed while the start is awaited. No member may be touched before this
    // check.
    if (!self)
        co_return;
    // Released before leaving, so that the button works again if the learner comes back to this
    // same screen.
    m_starting = false;
    ExamFlow::openSection(ui::Navigator::of(self), self);
}

} // namespace quintavel::screens
