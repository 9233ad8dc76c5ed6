/*
 * Builds the two bodies that the saved-answers screens switch between: a scrolling list of cards,
 * and a centred message for when there is nothing to list. Both return a new widget without a
 * parent, which the caller has to place, and both report presses through a callback.
 */
#include "screens/fav_answer/FavCards.h"

#include "ui/CardButton.h"
#include "ui/Icon.h"
#include "ui/PillButton.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quintavel::screens::fav_cards {

// Needs a callable handler, since it is run without a check. An empty list of names gives an empty
// scroll area, so callers show neutralLine instead.
QWidget *cardList(const QStringList &names, std::function<void(int)> pressed)
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("favCardList"));
    QVBoxLayout *column = ui::scrollColumn(area);
    for (int i = 0; i < names.size(); ++i) {
        auto *card = new ui::CardButton(names.at(i));
        card->setObjectName(QStringLiteral("favCard%1").arg(i));
        auto *row = new QHBoxLayout;
        row->setSpacing(ui::Spacing::m);
        row->addWidget(new ui::IconLabel(QStringLiteral("star"), ui::Colors::favourite, 28, card));
        auto *name = ui::Theme::apply(new QLabel(names.at(i), card), ui::TextRole::TitleMedium);
        name->setWordWrap(true);
        row->addWidget(name, 1);
        card->contentLayout()->addLayout(row);
        // Each card keeps its own copy of the handler and its index, so nothing here needs to
        // outlive the call. For three names the cards report 0, 1 and 2.
        QObject::connect(card, &QAbstractButton::clicked, card, [pressed, i] { pressed(i); });
        column->addWidget(card);
    }
    // The stretch takes up the spare height, which keeps a short list at the top.
    column->addStretch(1);
    return area;
}

QWidget *neutralLine(const QString &text, const QString &buttonText, std::function<void()> pressed)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("favNeutral"));
    auto *layout = new QVBoxLayout(box);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(ui::Spacing::m);
    auto *line = ui::Theme::apply(new QLabel(text, box), ui::TextRole::BodyMedium);
    line->setObjectName(QStringLiteral("favNeutralText"));
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    line->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::mutedText.name()));
    layout->addWidget(line);
    // The button exists only if it has a text. Its handler may still be empty, in which case a
    // press does nothing.
    if (!buttonText.isEmpty()) {
        auto *button = new ui::PillButton(buttonText, ui::Colors::primary, box);
        button->setObjectName(QStringLiteral("favNeutralButton"));
        button->setAccessibleName(buttonText);
        QObject::connect(button, &QPushButton::clicked, box, [pressed] {
            if (pressed)
                pressed();
        });
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    return box;
}

} // namespace quintavel::screens::fav_cards
