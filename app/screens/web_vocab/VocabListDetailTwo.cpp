/*
 * Turns a list of vocabulary titles into a scrolling grid of cards, with a notice on top when
 * there are none. Each card carries its own copy of the title model, and a click pushes a
 * WebVocabListScreen made from that copy onto the enclosing Navigator.
 */
#include "VocabListDetailTwo.h"

#include "WebVocabListScreen.h"
#include "ui/CardGrid.h"
#include "ui/Navigator.h"
#include "ui/NetworkImage.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace quintavel::screens {

VocabListDetailTwo::ListCard::ListCard(const QString &listTitle, const QString &imgLink, QWidget *parent)
    : ui::CardButton(listTitle, parent)
{
    setObjectName(QStringLiteral("vocabListCard"));
    setBorderColor(ui::Colors::primaryLight);
    auto *picture = new ui::NetworkImage(QUrl(imgLink), QString(), this);
    picture->setObjectName(QStringLiteral("listPicture"));
    // The height is fixed in advance, so the title below does not move when the picture arrives.
    // On failure the hidden picture gives this space back.
    picture->setFixedHeight(120);
    picture->setCover(true);
    picture->setCornerRadius(ui::Spacing::cardRadius - 6);
    // A picture that cannot be loaded leaves a plain card with its title.
    connect(picture, &ui::NetworkImage::failed, picture, &QWidget::hide);
    contentLayout()->addWidget(picture);
    auto *title = new QLabel(listTitle, this);
    // Theme supplies the role's font by value, so making it bold here changes this label alone.
    QFont font = ui::Theme::font(ui::TextRole::TitleSmall);
    font.setBold(true);
    title->setFont(font);
    title->setWordWrap(true);
    title->setObjectName(QStringLiteral("listTitle"));
    contentLayout()->addWidget(title);
    // The stretch takes up spare height below the title, which keeps picture and title at the top
    // when the card is taller than they need.
    contentLayout()->addStretch(1);
}

VocabListDetailTwo::VocabListDetailTwo(const QList<core::VocabTitleModel> &lists, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("VocabListDetailTwo"));
    auto *column = ui::scrollColumn(this);
    if (lists.isEmpty()) {
        auto *empty = ui::Theme::apply(new QLabel(QStringLiteral("ไม่มีรายการคำศัพท์")), ui::TextRole::BodyMedium);
        empty->setObjectName(QStringLiteral("emptyLists"));
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty);
    }
    auto *grid = new ui::CardGrid(260);
    column->addWidget(grid);
    for (const core::VocabTitleModel &list : lists) {
        auto *card = new ListCard(list.title, list.image);
        // The model is captured by value because the loop variable refers into the caller's list,
        // which may be gone by the time of the click.
        connect(card, &QAbstractButton::clicked, this, [this, list] {
            // The navigator is looked up at the click, not in the constructor, where this widget
            // may not yet have been placed under one. Without a navigator the click does nothing.
            if (auto *navigator = ui::Navigator::of(this))
                navigator->push(new WebVocabListScreen(list));
        });
        grid->addCard(card);
    }
    column->addStretch(1);
}

} // namespace quintavel::screens
