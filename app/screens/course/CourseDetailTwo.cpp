/*
 * Lists a course's lessons as cards and opens the one that is pressed. The list is built once in
 * the constructor from the page's own copy of the course. A press starts a coroutine that shows a
 * loading dialog, fetches the video records, waits a fixed time and then pushes the lesson screen
 * or shows a message. The page can be destroyed during those waits, so its members are used again
 * only after a check that it still exists.
 */
#include "screens/course/CourseDetailTwo.h"

#include "core/DebugLog.h"
#include "core/Ticker.h"
#include "screens/course/CentredText.h"
#include "screens/course/CourseLoadingDialog.h"
#include "screens/course/ListCard.h"
#include "screens/course/VdoScreen.h"
#include "services/course/GetCourse.h"
#include "ui/AlertDialog.h"
#include "ui/MessageBar.h"
#include "ui/Navigator.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QCoro/QCoroSignal>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

QWidget *header(const core::CourseModel &course)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("courseHeader"));
    box->setProperty("surface", "card");
    box->setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::m, ui::Spacing::m, ui::Spacing::m);
    column->addWidget(centredText(course.title.value_or(QString()), ui::TextRole::TitleMedium,
                              QStringLiteral("courseTitle")));
    auto *description = centredText(course.description.value_or(QString()), ui::TextRole::BodyMedium,
                                QStringLiteral("courseDescription"));
    description->setProperty("muted", true);
    column->addWidget(description);
    return box;
}

// The records as one log line.
QString describe(const QList<core::VdoCourseModel> &records)
{
    QStringList items;
    for (const auto &record : records) {
        QStringList videos;
        for (const auto &video : record.videos)
            videos << video.vdoLink.value_or(QStringLiteral("null"));
        // Both values go into one arg() call, so a "%1" or "%2" inside a status or link is kept as
        // text and not replaced.
        items << QStringLiteral("VdoCourseModel(status: %1, videos: [%2])")
                     .arg(record.status.value_or(QStringLiteral("null")), videos.join(QStringLiteral(", ")));
    }
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Waits one period of a ticker, so a test's clock can stand in for the real one.
QCoro::Task<void> waitOnePeriod(int ms)
{
    // Has no parent, so it outlives a page closed during the wait and the coroutine still resumes;
    // it is therefore deleted by hand below.
    core::Ticker *ticker = core::Ticker::create(nullptr);
    ticker->start(ms);
    co_await qCoro(ticker, &core::Ticker::tick);
    ticker->stop();
    // Deferred because the coroutine may be resuming from inside the ticker's own signal, where
    // deleting it at once would destroy the sender.
    ticker->deleteLater();
}

} // namespace

CourseDetailTwo::CourseDetailTwo(core::CourseModel course, QWidget *parent)
    : QScrollArea(parent), m_course(std::move(course))
{
    setObjectName(QStringLiteral("courseDetailTwo"));
    QVBoxLayout *column = ui::scrollColumn(this);
    for (int i = 0; i < m_course.lessons.size(); ++i) {
        // With three entries, entry 0 gives the header and entries 1 and 2 give cards. With no
        // entries the loop does not run, so the header is left out too.
        if (i == 0) {
            column->addWidget(header(m_course));
            continue;
        }
        auto *card = new ListCard(m_course.lessons[i].title.value_or(QString()), i);
        // Captures the index into lessons, not into m_cards, which is one lower: the card at
        // m_cards[0] opens lessons[1].
        connect(card, &ListCard::clicked, this, [this, i] { openLesson(i); });
        column->addWidget(card);
        m_cards << card;
    }
    // True for a course with no entries and for one that has only the header's entry.
    if (m_cards.isEmpty()) {
        auto *none = centredText(QStringLiteral("ยังไม่มีบทเรียนในคอร์สนี้"), ui::TextRole::BodyMedium,
                             QStringLiteral("noLessons"));
        none->setProperty("muted", true);
        column->addWidget(none);
    }
    column->addStretch(1);
}

QCoro::Task<QList<core::VdoCourseModel>> CourseDetailTwo::vdoApiCall(std::optional<QString> courseName,
                                                                     std::optional<QString> vdoName)
{
    return services::GetCourse::vdoApiCall(std::move(courseName), std::move(vdoName));
}

QCoro::Task<void> CourseDetailTwo::openLesson(int index)
{
    // Ignores presses on any card while a lesson is loading; nothing suspends between this test
    // and setting the flag, so two presses cannot both get through.
    if (m_loading)
        co_return;
    QPointer<CourseDetailTwo> self(this);
    QPointer<ui::AlertDialog> dialog = CourseLoadingDialog::showLoadingDialog(this);
    m_loading = true;
    const QString courseTitle = m_course.title.value_or(QString());
    const auto records = co_await vdoApiCall(m_course.title, m_course.lessons[index].link);
    core::debugLog(describe(records));
    // Starts only after the request has ended, so a request of 500 ms keeps the dialog up for
    // about 2500 ms.
    co_await waitOnePeriod(kLessonWaitMs);
    // The dialog is closed before the page is checked, so it does not depend on the page still
    // being there.
    if (dialog)
        dialog->done(0);
    if (!self)
        co_return;
    m_loading = false;
    // The order matters, since first() needs a record. Only the first record is tested for videos;
    // later ones are passed on as they are.
    if (records.isEmpty() || records.first().videos.isEmpty()) {
        ui::MessageBar::show(this, QStringLiteral("ไม่สามารถโหลดบทเรียนได้ กรุณาลองใหม่อีกครั้ง"));
        co_return;
    }
    if (auto *navigator = ui::Navigator::of(this))
        navigator->push(new VdoScreen(courseTitle, records));
}

} // namespace quintavel::screens
