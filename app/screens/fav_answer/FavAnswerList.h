#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

class FavAnswerListDetail;

// The groups (tests or quizzes) of saved answers under one part label.
class FavAnswerList : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit FavAnswerList(const QString &part, QWidget *parent = nullptr);
    FavAnswerListDetail *detail() const { return m_detail; }

private:
    FavAnswerListDetail *m_detail;
};

} // namespace quintavel::screens
