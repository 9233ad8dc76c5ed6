#pragma once

#include "core/models/ActualTestTitleDataModel.h"
#include "ui/PlainScreen.h"

namespace quintavel::screens {

class GetTestDataFuture;

// A test taken section by section: the sections not yet finished as quiz cards, or, in
// finished mode, the sections with a saved record and their scores. The flag opens the
// finished sections of the same test.
class QuizFromTestScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    QuizFromTestScreen(const core::ActualTestTitleDataModel &entry, bool finishedMode, QWidget *parent = nullptr);

    bool finishedMode() const { return m_finishedMode; }
    GetTestDataFuture *content() const { return m_content; }

private:
    core::ActualTestTitleDataModel m_entry;
    bool m_finishedMode;
    GetTestDataFuture *m_content;
};

} // namespace quintavel::screens
