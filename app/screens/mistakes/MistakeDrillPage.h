#pragma once

// A drill of mistakes, taken as a quiz on the question pages: the Listening top bar with
// each page's own clip, or the Reading top bar with 40 seconds a question; submit shows
// the results and the review with the answer sheets. Nothing is sent to the server;
// the questions answered right are marked mastered in the notebook.

#include "state/MistakeDrill.h"

#include <QPointer>
#include <QWidget>

namespace quintavel::screens {

class MistakeDrillPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int secondsPerReadingQuestion = 40;

    MistakeDrillPage(state::MistakeNotebook *notebook, state::MistakeDrill drill, QWidget *parent = nullptr);

    QWidget *topBar() const { return m_topBar; }
    const state::MistakeDrill &drill() const { return m_drill; }

private:
    void prepareTestState();
    void markWhenSubmitted();

    QPointer<state::MistakeNotebook> m_notebook;
    state::MistakeDrill m_drill;
    QWidget *m_topBar = nullptr;
    bool m_marked = false;
};

} // namespace quintavel::screens
