#pragma once

#include "core/models/VocabMeaningModel.h"

#include <QFrame>

namespace quintavel::screens {

// The card of one meaning: the Thai translation, part of speech, synonym and example.
class TranslationCell : public QFrame {
    Q_OBJECT
public:
    explicit TranslationCell(const core::VocabMeaningModel &meaning, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
