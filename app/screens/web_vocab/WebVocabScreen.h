#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

// The vocabulary area: the learner's saved words and the two catalogues of word lists.
class WebVocabScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit WebVocabScreen(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
