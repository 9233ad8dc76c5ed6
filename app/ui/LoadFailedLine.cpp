/*
 * Builds the centred, wrapping line that tells the user loading failed, using its visible text as
 * the accessible name too; a given parent owns it.
 */
#include "ui/LoadFailedLine.h"

#include "ui/Theme.h"

#include <QLabel>

namespace quintavel::ui {

QLabel *loadFailedLine(QWidget *parent)
{
    auto *line = Theme::apply(new QLabel(QStringLiteral("โหลดข้อมูลไม่สำเร็จ กรุณาลองใหม่อีกครั้ง"), parent),
                              TextRole::BodyLarge);
    line->setObjectName(QStringLiteral("loadFailed"));
    line->setAccessibleName(line->text());
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    line->setProperty("muted", true);
    return line;
}

} // namespace quintavel::ui
