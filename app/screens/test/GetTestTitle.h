#pragma once

#include "ui/FutureView.h"

namespace quintavel::screens {

// Loads the catalogue of a section when shown: a spinner while waiting, the cards, or —
// for an empty catalogue, which also stands for every failure — the expired-session
// view with the sign-in button.
class GetTestTitle : public ui::FutureView {
    Q_OBJECT
public:
    explicit GetTestTitle(const QString &section, QWidget *parent = nullptr);

    static QWidget *sessionExpiredView();
};

} // namespace quintavel::screens
