#pragma once

#include "ui/RoundIconButton.h"

#include <QCoro/QCoroTask>

namespace quintavel::screens {

// The meaning screen's save button, or its delete button for a word opened from the
// saved words. Both need a signed-in learner and show the outcome in a dialog.
class SaveOrDeleteButton : public ui::RoundIconButton {
    Q_OBJECT
public:
    explicit SaveOrDeleteButton(QWidget *parent = nullptr);
    bool deletes() const { return m_deletes; }

private:
    QCoro::Task<void> saveOrDelete();

    bool m_deletes;
};

} // namespace quintavel::screens
