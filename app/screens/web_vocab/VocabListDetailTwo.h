#pragma once

#include "core/models/VocabTitleModel.h"
#include "ui/CardButton.h"

#include <QList>
#include <QScrollArea>

namespace quintavel::screens {

// The cards of a catalogue's vocabulary lists, in the order given; a card opens the
// words of its list.
class VocabListDetailTwo : public QScrollArea {
    Q_OBJECT
public:
    // A list's card: its picture (a spinner while it loads; left out when it cannot be
    // loaded), then its title.
    class ListCard : public ui::CardButton {
    public:
        ListCard(const QString &listTitle, const QString &imgLink, QWidget *parent = nullptr);
    };

    explicit VocabListDetailTwo(const QList<core::VocabTitleModel> &lists, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
