/*
 * Lists the two courses and the e-books of the Learn tab. The course entries go through a helper
 * that binds a course title to the screen function, while the e-book entry uses its function
 * directly.
 */
#include "screens/learn/LearnPage.h"

#include "screens/home/MenuScreens.h"

namespace quintavel::screens {

namespace {
// The course titles select the course the server returns, so they are exact texts.
ui::MenuEntry course(const QString &entryTitle, const QString &courseTitle)
{
    // The copy capture matters: the entry is opened long after this call has returned, when a
    // captured reference to the title would dangle.
    return {entryTitle, [=] { return menu::courseScreen(courseTitle); }};
}
} // namespace

LearnPage::LearnPage(QWidget *parent)
    : ui::MenuPage(QStringLiteral("Quintavel ห้องเรียน"), QStringLiteral("bookshelf"),
                   {
                       course(QStringLiteral("คลาสเรียนแกรมม่า"), QStringLiteral("เรียนแกรมม่า")),
                       course(QStringLiteral("คลาสเรียนตะลุยโจทย์โทอิคพาร์ทห้า"),
                              QStringLiteral("เรียนตะลุยโจทย์พาร์ท 5")),
                       {QStringLiteral("E-book"), menu::ebookScreen},
                   },
                   parent)
{
    setObjectName(QStringLiteral("LearnPage"));
}

} // namespace quintavel::screens
