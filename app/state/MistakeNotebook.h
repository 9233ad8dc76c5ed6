#pragma once

// One showing of the mistake notebook: the learner's full-test records (Listening and
// Reading, every attempt), the catalogue entries naming their tests, and the content of
// every test with an open mistake, fetched in parallel. Rows appear as their test
// arrives; a test that cannot be fetched is left out and named. Owned by the screen that
// shows it (not a shared holder): each showing reads afresh.

#include "core/Mistakes.h"
#include "core/models/ActualTestTitleDataModel.h"
#include "core/models/Questions.h"
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <map>
#include <vector>

namespace quintavel::state {

class MistakeNotebook : public QObject {
    Q_OBJECT
public:
    using Section = core::QuizTopSectionDataAndQuestionDetailsModel;

    enum class Arrival { waiting, arrived, failed };

    // A test with at least one open mistake.
    struct Test {
        QString testId;
        core::TestPart section = core::TestPart::notSelect;
        std::optional<core::ActualTestTitleDataModel> entry; // none when the catalogue does not list it
        Arrival arrival = Arrival::waiting;

        // The display title, else the catalogue title, else the test id.
        QString name() const;
    };

    // An open mistake of an arrived test, with the question as the test holds it.
    struct Row {
        core::Mistake mistake;
        QString testName;
        core::Questions question;
        // The first question of the question's section: it holds a passage or talk the
        // section's questions share.
        core::Questions sectionLead;
        int sectionIndex = 0;
    };

    using QObject::QObject;

    // Reads everything afresh; finishes when every test has arrived or failed. Notifies
    // after the records are read and after each test.
    QCoro::Task<void> load();

    bool recordsRead() const { return m_recordsRead; }
    const std::vector<Test> &tests() const { return m_tests; }
    int waitingTests() const;
    const Test *test(const QString &testId) const;

    // The open mistakes whose test has arrived, by part, the most recent attempt first.
    std::vector<Row> rows() const;
    int masteredCount() const { return core::MistakeRules::masteredCount(m_mistakes, m_marks); }

    // Marks the questions drilled right as mastered for this learner: they leave the rows
    // at once, and the marks are written to the preferences store.
    QCoro::Task<void> markMastered(std::vector<core::Mistake> drilledRight);

signals:
    void changed();

private:
    QCoro::Task<void> fetchTest(std::size_t index, quint64 showing);

    struct Placed {
        core::Questions question;
        int sectionIndex = 0;
    };

    quint64 m_showing = 0;
    QString m_userId;
    bool m_recordsRead = false;
    std::vector<core::Mistake> m_mistakes; // latest answers wrong, marked or not
    core::MasteryMarks m_marks;
    std::vector<Test> m_tests;
    // test id -> question title -> the question and its section
    std::map<QString, std::map<QString, Placed>> m_questions;
    // test id -> the first question of each section
    std::map<QString, std::vector<core::Questions>> m_sectionLeads;
};

} // namespace quintavel::state
