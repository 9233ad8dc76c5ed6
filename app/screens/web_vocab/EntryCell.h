#pragma once

#include "core/models/VocabMeaningModel.h"

#include <QWidget>

namespace quintavel::screens {

// The head of a word's meanings: the headword, then pronunciation and IPA.
class EntryCell : public QWidget {
    Q_OBJECT
public:
    explicit EntryCell(const core::VocabMeaningModel &meaning, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
