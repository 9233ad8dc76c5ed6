#pragma once

// The full exam's entry: the exam in progress to go on with ("สอบต่อ"), the exams the
// catalogue can make (a Listening and a Reading test of the same index, newest first),
// and the learner's finished exams, newest first.

#include "core/exam/ExamPairs.h"
#include "core/exam/ExamRecords.h"
#include "ui/PlainScreen.h"

#include <QCoro/QCoroTask>
#include <vector>

class QScrollArea;

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

class ExamListScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    // What the two catalogues offer.
    struct Choices {
        std::vector<core::ExamPair> pairs;
        bool catalogueEmpty = false; // both came back empty, which also stands for every failure
    };

    explicit ExamListScreen(QWidget *parent = nullptr);

    static QCoro::Task<Choices> loadChoices();

private:
    QWidget *buildContent();
    void rebuildLater();
    QWidget *inProgressCard();
    QWidget *historyRow(const core::FinishedExam &exam);
    void resume();

    ui::FutureView *m_view;
    Choices m_choices;
    bool m_loaded = false;
    bool m_rebuildQueued = false;
};

} // namespace quintavel::screens
