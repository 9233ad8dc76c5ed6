#include "screens/test_section/ChoiceListView.h"

#include "core/DebugLog.h"
#include "core/SharedPref.h"
#include "core/TestCache.h"
#include "core/ToeicParts.h"
#include "state/FullExam.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Icon.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

using state::testState;

const QString kLetters = QStringLiteral("ABCD");

// The snapshot's audio position: always the start of the recording.
const QString kZeroAudioPosition = QStringLiteral("0:00:00.000000");

// One save replaces the earlier snapshot in a single atomic write: removing it first
// would leave a moment with no snapshot at all, and a program killed then would lose
// the learner's answers.
QCoro::Task<void> replaceSnapshot(core::TestCache cache)
{
    co_await core::SharedPref::save(cache);
}

} // namespace

ChoiceBox::ChoiceBox(const QString &letter, const QString &text, QWidget *parent)
    : QAbstractButton(parent), m_text(new QLabel(text, this))
{
    setObjectName(QStringLiteral("choice%1").arg(letter));
    setAccessibleName(text.isEmpty() ? letter : text);
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::Spacing::m, 10, ui::Spacing::m, 10);
    row->setSpacing(ui::Spacing::s);
    ui::Theme::apply(m_text, ui::TextRole::LabelSmall);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_text, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

QString ChoiceBox::choiceText() const
{
    return m_text->text();
}

void ChoiceBox::setSelected(bool selected)
{
    m_selected = selected;
    // Assistive technology announces the chosen answer.
    setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
    update();
}

void ChoiceBox::setMark(Mark mark)
{
    m_mark = mark;
    if (mark != Mark::None && !m_icon) {
        // Built with the first mark: the hundred questions of a test being taken carry none.
        m_icon = new ui::IconLabel(QStringLiteral("check-circle"), Qt::black, 30, this);
        static_cast<QHBoxLayout *>(layout())->insertWidget(0, m_icon, 0, Qt::AlignVCenter);
    }
    switch (mark) {
    case Mark::None:
        if (m_icon)
            m_icon->hide();
        break;
    case Mark::Right:
        m_icon->setIcon(QStringLiteral("check-circle"), ui::Colors::success);
        m_icon->show();
        break;
    case Mark::Wrong:
        m_icon->setIcon(QStringLiteral("close-circle"), Qt::black);
        m_icon->show();
        break;
    }
}

void ChoiceBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_selected ? ui::Colors::accent : ui::Colors::blueGrey);
    painter.drawRoundedRect(rect(), 12, 12);
    if (hasFocus()) {
        painter.setPen(QPen(ui::Colors::primaryDark, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 12, 12);
    }
}

ChoiceListView::ChoiceListView(const QStringList &choices, int correctChoiceIndex, const QString &title,
                               QWidget *parent, bool recordsTaps)
    : QWidget(parent), m_title(title), m_correctChoiceIndex(correctChoiceIndex), m_recordsTaps(recordsTaps)
{
    setObjectName(QStringLiteral("choiceList"));
    auto &provider = testState();
    if (const auto chosen = core::answerListChoice(provider.userAnswers, title.toStdString()))
        m_selectedIndex = *chosen - 1;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::Spacing::s);
    for (int i = 0; i < choices.size() && i < kLetters.size(); ++i) {
        auto *box = new ChoiceBox(kLetters.at(i), choices.at(i), this);
        connect(box, &QAbstractButton::clicked, this, [this, i] { choose(i); });
        column->addWidget(box);
        m_boxes.append(box);
    }
    showState();
    // Submit turns the page into the review: the marks follow the test state.
    connect(&provider, &state::TestAndQuizProvider::changed, this, [this] {
        if (testState().testStatus != m_shownStatus)
            showState();
    });
}

void ChoiceListView::showState()
{
    m_shownStatus = testState().testStatus;
    const bool review = m_shownStatus != core::TestStatus::newTest;
    for (int i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setSelected(i == m_selectedIndex);
        if (!review)
            m_boxes[i]->setMark(ChoiceBox::Mark::None);
        else
            m_boxes[i]->setMark(i + 1 == m_correctChoiceIndex ? ChoiceBox::Mark::Right : ChoiceBox::Mark::Wrong);
    }
}

void ChoiceListView::choose(int index)
{
    auto &provider = testState();
    if (!m_recordsTaps || provider.testStatus != core::TestStatus::newTest)
        return;
    if (index < 0 || index >= m_boxes.size())
        return;
    m_selectedIndex = index;
    provider.updateAnswerAndScore(index, m_correctChoiceIndex, m_title);
    showState();
    saveInProgressTest();
}

void ChoiceListView::saveInProgressTest()
{
    auto &provider = testState();
    // Only a full test has a snapshot to resume; a quiz must not overwrite it.
    if (provider.actionType != core::ActionType::test)
        return;
    // A full exam keeps its own snapshot, and leaves a single test's where it is.
    if (auto &exam = state::fullExam(); exam.sitting()) {
        exam.keepProgress();
        return;
    }
    if (provider.currentTest.empty()) {
        core::debugLog(QStringLiteral("error no test is open: the answer to %1 is not kept for resuming").arg(m_title));
        return;
    }
    core::TestCache cache;
    cache.title = provider.currentTest.front().title.value_or(QString());
    cache.realTestUserAnswer = provider.userAnswers;
    cache.realTestUserScore = provider.userScores;
    cache.audioRemain = kZeroAudioPosition;
    cache.timeRemain = provider.timeLeft;
    replaceSnapshot(std::move(cache)); // not awaited: the learner goes on answering
}

void ChoiceListView::chooseByKey(int index)
{
    if (index < 0 || index >= m_boxes.size())
        return;
    m_boxes[index]->setFocus(Qt::ShortcutFocusReason);
    choose(index);
}

} // namespace quintavel::screens
