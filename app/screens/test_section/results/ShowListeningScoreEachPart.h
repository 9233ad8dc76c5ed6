#pragma once

#include "PartScoreList.h"

namespace quintavel::screens {

// Parts 1-4 from the running test's score list, counted when created.
class ShowListeningScoreEachPart : public PartScoreList {
    Q_OBJECT
public:
    explicit ShowListeningScoreEachPart(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
