/*
 * Builds a card button with a picture of fixed height over a wrapped title, so the picture's own
 * size does not change the card's height. The card is returned without a parent, for the caller to
 * place.
 */
#include "ui/CoverCard.h"

#include "ui/NetworkImage.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::ui {

CardButton *coverCard(const QString &title, const QString &imageLink)
{
    auto *card = new CardButton(title);
    auto *cover = new NetworkImage(QUrl(imageLink), QStringLiteral("No Image"));
    cover->setFixedHeight(180);
    cover->setCover(true);
    cover->setCornerRadius(Spacing::cardRadius - 4);
    card->contentLayout()->addWidget(cover);
    auto *label = Theme::apply(new QLabel(title), TextRole::BodyLarge);
    label->setWordWrap(true);
    card->contentLayout()->addWidget(label);
    return card;
}

} // namespace quintavel::ui
