#pragma once

#include "core/models/VocabList.h"
#include "core/models/VocabTitleModel.h"
#include "ui/CardButton.h"

#include <QList>
#include <QScrollArea>

namespace quintavel::screens {

// The word cards of one list. A card opens its word's meaning, as a saved word when the
// list is the learner's own ("Your Vocab").
class WordListDetailTwo : public QScrollArea {
    Q_OBJECT
public:
    inline static const QString savedWordsTitle = QStringLiteral("Your Vocab");

    // A word's card: the word centred.
    class ListCard : public ui::CardButton {
    public:
        explicit ListCard(const QString &listTitle, QWidget *parent = nullptr);
    };

    WordListDetailTwo(const core::VocabTitleModel &list, const QList<core::VocabList> &words,
                      QWidget *parent = nullptr);

private:
    void openWord(const QString &word);

    core::VocabTitleModel m_list;
};

} // namespace quintavel::screens
