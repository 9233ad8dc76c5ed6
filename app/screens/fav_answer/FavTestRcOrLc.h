#pragma once

#include "screens/fav_answer/FavPartScreen.h"

namespace quintavel::screens {

// The saved answers of full tests, by section "Listening" or "Reading".
class FavTestRcOrLc : public FavPartScreen {
    Q_OBJECT
public:
    explicit FavTestRcOrLc(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
