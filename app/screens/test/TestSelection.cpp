#include "screens/test/TestSelection.h"

#include "screens/test/TestTitleList.h"
#include "ui/HomeCollectionView.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

TestSelection::TestSelection(QWidget *parent) : ui::PlainScreen(QStringLiteral("ข้อสอบโทอิค"), nullptr, parent)
{
    setObjectName("TestSelection");
    topBar()->setCloseIcon("close-circle");
    const QStringList sections{QStringLiteral("Listening"), QStringLiteral("Reading")};
    QList<ui::ScreenFactory> screens;
    for (const QString &section : sections)
        screens << [section] { return new TestTitleList(section); };
    setBody(new ui::HomeCollectionView(sections, "pencil-outline", ui::Colors::primary, screens));
}

} // namespace quintavel::screens
