#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

// The catalogue of one section ("Listening" or "Reading"). Showing it selects that
// section in the test state; its body loads the catalogue (GetTestTitle).
class TestTitleList : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit TestTitleList(const QString &section, QWidget *parent = nullptr);
    QString section() const { return m_section; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void selectSection();
    QString m_section;
};

} // namespace quintavel::screens
