/*
 * Lays out one lesson card as a row: a fixed square tile that shows the episode number, then the
 * wrapped title, which takes the rest of the width.
 */
#include "screens/course/ListCard.h"

#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {
constexpr int kTileSize = 72;
} // namespace

// The number is filled in before the title, so a title that itself contains "%1" is left as it is.
ListCard::ListCard(const QString &listTitle, int epNum, QWidget *parent)
    : ui::CardButton(QStringLiteral("ep %1 %2").arg(epNum).arg(listTitle), parent)
{
    setObjectName(QStringLiteral("listCard%1").arg(epNum));
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::Spacing::m);
    auto *tile = ui::Theme::apply(new QLabel(QStringLiteral("ep ") + QString::number(epNum), this),
                                  ui::TextRole::TitleMedium);
    tile->setObjectName(QStringLiteral("episodeTile"));
    tile->setAlignment(Qt::AlignCenter);
    tile->setFixedSize(kTileSize, kTileSize);
    // The selector matches the object name set above, so the two must stay the same.
    tile->setStyleSheet(QStringLiteral("#episodeTile { background: %1; color: %2; border-radius: 10px; }")
                            .arg(ui::Colors::primary.name(), ui::Colors::onPrimary.name()));
    row->addWidget(tile, 0, Qt::AlignVCenter);
    auto *title = ui::Theme::apply(new QLabel(listTitle, this), ui::TextRole::BodyMedium);
    title->setObjectName(QStringLiteral("lessonTitle"));
    title->setWordWrap(true);
    row->addWidget(title, 1);
    contentLayout()->addLayout(row);
}

} // namespace quintavel::screens
