#pragma once

// The answer choices of one question. The chosen choice is highlighted; in review each
// choice carries a right (green check) or wrong (black X) mark. While a test is being
// taken a tap records the answer and its score and rewrites the in-progress snapshot.

#include "core/TestStatus.h"

#include <QAbstractButton>
#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace quintavel::ui { class IconLabel; }

namespace quintavel::screens {

// One choice: a rounded box holding the optional mark and the text.
class ChoiceBox : public QAbstractButton {
    Q_OBJECT
public:
    ChoiceBox(const QString &letter, const QString &text, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // No mark, or a right / wrong mark.
    enum class Mark { None, Right, Wrong };
    void setMark(Mark mark);
    Mark mark() const { return m_mark; }
    QString choiceText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ui::IconLabel *m_icon = nullptr; // built with the first mark
    QLabel *m_text;
    bool m_selected = false;
    Mark m_mark = Mark::None;
};

class ChoiceListView : public QWidget {
    Q_OBJECT
public:
    // selectedIndex value when no choice is highlighted.
    static constexpr int noChoice = 100;

    // `choices` in the order A, B, C(, D); `correctChoiceIndex` is 1-based. An answer
    // sheet passes `recordsTaps` false: its choices only show the answer.
    ChoiceListView(const QStringList &choices, int correctChoiceIndex, const QString &title,
                   QWidget *parent = nullptr, bool recordsTaps = true);

    int selectedIndex() const { return m_selectedIndex; }
    QString title() const { return m_title; }
    int count() const { return int(m_boxes.size()); }
    ChoiceBox *box(int index) const { return m_boxes.value(index); }

    // A tap on choice `index` (0-based).
    void choose(int index);
    // A choice key: choice `index` takes the focus and is chosen, if the question has it.
    void chooseByKey(int index);

private:
    void showState();
    void saveInProgressTest();

    QString m_title;
    int m_correctChoiceIndex;
    bool m_recordsTaps;
    int m_selectedIndex = noChoice;
    QList<ChoiceBox *> m_boxes;
    core::TestStatus m_shownStatus = core::TestStatus::newTest;
};

} // namespace quintavel::screens
