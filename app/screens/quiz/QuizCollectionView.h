#pragma once

#include "ui/HomeCollectionView.h"

#include <QCoro/QCoroTask>

namespace quintavel::screens {

// The part cards of the quiz area. Tapping one selects its part, checks the session
// (a loading dialog meanwhile, the result logged) and opens the part's quiz list, or
// the sign-in dialog when the check says "Fail".
class QuizCollectionView : public ui::HomeCollectionView {
    Q_OBJECT
public:
    explicit QuizCollectionView(QWidget *parent = nullptr);

private:
    QCoro::Task<void> openPart(int index);
};

} // namespace quintavel::screens
