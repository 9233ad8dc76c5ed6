#pragma once

#include "core/models/VocabMeaningModel.h"

#include <QList>
#include <QScrollArea>

namespace quintavel::screens {

// The meanings of a word in reply order: the head from the first meaning, then one
// card per meaning.
class MeaningDetailTwo : public QScrollArea {
    Q_OBJECT
public:
    explicit MeaningDetailTwo(const QList<core::VocabMeaningModel> &meanings, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
