#pragma once

#include "screens/fav_answer/FavPartScreen.h"

namespace quintavel::screens {

// The saved answers of quizzes, by part label "Part 1" to "Part 7".
class FavQuizSelectScreen : public FavPartScreen {
    Q_OBJECT
public:
    explicit FavQuizSelectScreen(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
