/*
 * Lays out a test's cover, title and action area, and fills the action area once the session check
 * has answered. The constructor puts a spinner there and starts checkSession(), which passes on
 * either no reason or the reason for blocking to showActions(). The three buttons are there in
 * both cases; a reason only changes what a click does. Starting a test and seeing the answers both
 * write to the shared test state before they open the next step.
 */
#include "screens/test/TestDetailSection.h"

#include "core/SharedPref.h"
#include "screens/common/CheckUserService.h"
#include "screens/test/TestMethodDialog.h"
#include "screens/test/TestRecord.h"
#include "screens/test_section/TestSectionPage.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Navigator.h"
#include "ui/NetworkImage.h"
#include "ui/Spinner.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {
const QString kStart = QStringLiteral("เริ่มทำข้อสอบ");
const QString kSeeAnswers = QStringLiteral("ดูเฉลยละเอียด");
const QString kSeeRecords = QStringLiteral("ดูบันทึกคำตอบ");
} // namespace

TestDetailSection::TestDetailSection(const core::ActualTestTitleDataModel &entry, QWidget *parent)
    : QScrollArea(parent), m_entry(entry)
{
    setObjectName("TestDetailSection");
    auto *layout = ui::scrollColumn(this);

    // A missing link becomes an empty address, and a missing title further down becomes an empty
    // label.
    auto *cover = new ui::NetworkImage(QUrl(entry.imageLink.value_or(QString())), QStringLiteral("No Image"));
    cover->setObjectName("testCover");
    cover->setMinimumHeight(200);
    cover->setMaximumHeight(450);
    cover->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(cover);

    auto *title = ui::Theme::apply(new QLabel(entry.displayTitle.value_or(QString())), ui::TextRole::TitleMedium);
    title->setWordWrap(true);
    layout->addWidget(title);
    auto *sentence = ui::Theme::apply(new QLabel(QStringLiteral("ข้อสอบชุดนี้เป็นข้อสอบแบบเดียวกับข้อสอบจริงปีปัจจุบัน")),
                                      ui::TextRole::BodyMedium);
    sentence->setWordWrap(true);
    layout->addWidget(sentence);

    m_actionArea = new QWidget;
    m_actionArea->setObjectName("testActions");
    m_actionLayout = new QVBoxLayout(m_actionArea);
    m_actionLayout->setContentsMargins(0, ui::Spacing::s, 0, 0);
    m_actionLayout->setSpacing(ui::Spacing::s);
    m_actionLayout->addWidget(new ui::Spinner(m_actionArea), 0, Qt::AlignHCenter);
    layout->addWidget(m_actionArea);
    layout->addStretch();

    // Comes last because the coroutine runs at once and may reach showActions() before the
    // constructor returns, which needs the action layout to exist.
    checkSession();
}

QCoro::Task<void> TestDetailSection::checkSession()
{
    // The view can be closed while the check is running; the result is then discarded.
    QPointer<TestDetailSection> self(this);
    std::optional<QString> reason;
    try {
        // The check reports failure in its text: a result containing "Fail", in that exact case,
        // becomes the blocking reason, and any other result leaves the actions open.
        const QString result = co_await CheckUserService::getUserId();
        if (result.contains(QLatin1String("Fail")))
            reason = result;
    } catch (...) {
        // An exception blocks the actions as well. This text has no "Login" in it, so blocked()
        // shows the access dialog for it, not the login one.
        reason = QStringLiteral("Error Getting Data");
    }
    if (self)
        self->showActions(reason);
}

void TestDetailSection::showActions(const std::optional<QString> &blockedReason)
{
    // Empties the area of its spinner before the buttons go in. The widget is deleted separately
    // because deleting a layout item doesn't delete the widget it holds.
    while (QLayoutItem *item = m_actionLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList labels{kStart, kSeeAnswers, kSeeRecords};
    for (const QString &label : labels) {
        auto *button = new QPushButton(label, m_actionArea);
        button->setObjectName(QStringLiteral("testAction"));
        button->setAccessibleName(label);
        button->setProperty("variant", "primary");
        button->setMinimumHeight(48);
        button->setFont(ui::Theme::font(ui::TextRole::BodyLarge));
        button->setCursor(Qt::PointingHandCursor);
        m_actionLayout->addWidget(button);
        if (blockedReason) {
            // Copied for the lambda, since the parameter is a reference that doesn't outlive this
            // call.
            const QString reason = *blockedReason;
            connect(button, &QPushButton::clicked, this, [this, reason] { blocked(reason); });
        } else if (label == kStart) {
            connect(button, &QPushButton::clicked, this, [this] { startTest(); });
        } else if (label == kSeeAnswers) {
            connect(button, &QPushButton::clicked, this, &TestDetailSection::seeAnswers);
        } else {
            connect(button, &QPushButton::clicked, this, &TestDetailSection::seeRecords);
        }
    }
}

// The reason is taken by value so that the coroutine's own frame holds it while a dialog is open.
// A reason that mentions "Login" leads to the login dialog, and other reasons to the access
// dialog.
QCoro::Task<void> TestDetailSection::blocked(QString reason)
{
    if (reason.contains(QLatin1String("Login")))
        co_await CheckUserService::showLoginDialog(this, reason);
    else
        co_await CheckUserService::showAccessDenyDialog(this, reason);
}

// The stored snapshot has to be in the shared state before the dialog opens, because the dialog
// compares its title with this test's to decide whether to offer resuming. The state is written
// even if the view has gone meanwhile; only the dialog is skipped.
QCoro::Task<void> TestDetailSection::startTest()
{
    QPointer<TestDetailSection> self(this);
    auto &test = state::testState();
    // No stored snapshot means a fresh start: an older one must not linger in the state.
    test.cachedTest = (co_await core::SharedPref::read()).value_or(core::TestCache{});
    if (self)
        TestMethodDialog::show(self, m_entry);
}

// The mode is set and earlier answers are cleared before the page is constructed, so it never
// starts from the previous state.
void TestDetailSection::seeAnswers()
{
    auto &test = state::testState();
    test.testStatus = core::TestStatus::onlySeeAnswer;
    test.clearUserAnswer();
    test.actionType = core::ActionType::test;
    ui::Navigator::of(this)->push(new TestSectionPage);
}

void TestDetailSection::seeRecords()
{
    ui::Navigator::of(this)->push(new TestRecord(m_entry));
}

} // namespace quintavel::screens
