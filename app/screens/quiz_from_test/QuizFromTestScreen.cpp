/*
 * Gives a plain screen's top bar a close icon and a flag action, and hands the test and the mode
 * to a GetTestDataFuture that becomes the body. The flag pushes another screen of this type, in
 * finished mode, onto the navigator found from this one.
 */
#include "screens/quiz_from_test/QuizFromTestScreen.h"

#include "screens/quiz_from_test/GetTestDataFuture.h"
#include "ui/IconButton.h"
#include "ui/Navigator.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

QuizFromTestScreen::QuizFromTestScreen(const core::ActualTestTitleDataModel &entry, bool finishedMode, QWidget *parent)
    : ui::PlainScreen(QString(), nullptr, parent), m_entry(entry), m_finishedMode(finishedMode)
{
    setObjectName(QStringLiteral("QuizFromTestScreen"));
    // The bar has no title; the screen is named for assistive technology all the same.
    setAccessibleName(finishedMode ? QStringLiteral("ควิซที่ทำแล้ว") : QStringLiteral("แบ่งทำแบบควิซ"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    auto *flag = new ui::IconButton(QStringLiteral("flag"), QStringLiteral("finished quizzes"),
                                    QStringLiteral("flagButton"));
    topBar()->addAction(flag);
    // Works from m_entry, the screen's own copy, as the constructor's reference may be gone by
    // then. With no navigator a press does nothing.
    connect(flag, &QToolButton::clicked, this, [this] {
        if (auto *navigator = ui::Navigator::of(this))
            navigator->push(new QuizFromTestScreen(m_entry, true));
    });
    m_content = new GetTestDataFuture(entry, finishedMode);
    setBody(m_content);
}

} // namespace quintavel::screens
