#pragma once

// The notebook's body: the mastered count and the whole-notebook drill, the tests still
// arriving and those that could not be fetched, then the open mistakes by part with the
// count of each part and its drill. It reads everything once, when it is created, and
// redraws as tests arrive and as drills master questions.

#include "state/MistakeNotebook.h"

#include <QScrollArea>

class QVBoxLayout;

namespace quintavel::screens {

class MistakeNotebookView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr const char *drillText = "ฝึกข้อที่ผิด";

    explicit MistakeNotebookView(QWidget *parent = nullptr);

    state::MistakeNotebook *notebook() const { return m_notebook; }

    // "เก่งขึ้นแล้ว N ข้อ"
    static QString masteredText(int count);
    // The row of a mistake as shown and as assistive technology reads it.
    static QString rowText(const state::MistakeNotebook::Row &row);

private:
    void redraw();
    QWidget *buildSummary(const std::vector<state::MistakeNotebook::Row> &rows);
    QWidget *buildPart(int part, const std::vector<state::MistakeNotebook::Row> &rows);
    void drillAll(const std::vector<state::MistakeNotebook::Row> &rows);
    void openDrill(const std::vector<state::MistakeNotebook::Row> &rows);

    state::MistakeNotebook *m_notebook;
    QVBoxLayout *m_column;
};

} // namespace quintavel::screens
