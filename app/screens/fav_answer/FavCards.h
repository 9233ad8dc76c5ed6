#pragma once

// What the saved-answers lists share: a scrolling column of cards, one per name, and
// the line an empty list shows.

#include <QStringList>
#include <functional>

class QWidget;

namespace quintavel::screens::fav_cards {

// Card i shows names[i] beside a star; pressing it runs pressed(i).
QWidget *cardList(const QStringList &names, std::function<void(int)> pressed);
// A centred muted line, with an optional button under it.
QWidget *neutralLine(const QString &text, const QString &buttonText = {}, std::function<void()> pressed = {});

} // namespace quintavel::screens::fav_cards
