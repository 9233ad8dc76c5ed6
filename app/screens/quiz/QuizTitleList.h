#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// The unfinished quizzes of one part label, and the flag that opens its finished ones.
// Showing it makes the label the quiz part; the list is read again whenever the test
// state changes while it shows, or when it shows again after such a change.
class QuizTitleList : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit QuizTitleList(const QString &label, QWidget *parent = nullptr);
    QString label() const { return m_label; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void selectPart();
    void stateChanged();
    void load();
    void openFinished();

    QString m_label;
    ui::FutureView *m_list;
    bool m_stale = true;       // the state changed since the list was last read
    bool m_loadQueued = false; // one read for a burst of changes
};

} // namespace quintavel::screens
