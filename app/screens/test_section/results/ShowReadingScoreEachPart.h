#pragma once

#include "PartScoreList.h"

namespace quintavel::screens {

// Parts 5-7 from the running test's score list, counted when created.
class ShowReadingScoreEachPart : public PartScoreList {
    Q_OBJECT
public:
    explicit ShowReadingScoreEachPart(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
