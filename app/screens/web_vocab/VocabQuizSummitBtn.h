#pragma once

#include <QPushButton>

namespace quintavel::screens {

// The bar that submits the current question, with or without a pick.
class VocabQuizSummitBtn : public QPushButton {
    Q_OBJECT
public:
    static constexpr int barHeight = 50;
    explicit VocabQuizSummitBtn(QWidget *parent = nullptr);

    static void submit();
};

} // namespace quintavel::screens
