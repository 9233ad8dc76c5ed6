#pragma once

#include "core/models/VocabMeaningModel.h"

#include <QAbstractButton>
#include <optional>

class QLabel;

namespace quintavel::ui { class IconLabel; class Spinner; }

namespace quintavel::screens {

class FirstMeaning;

// One choice of the vocabulary quiz: a mark, then a box with the first meaning of the
// choice's word (its Thai translation, or its English headword while the quiz shows
// headwords). The box is blue when the learner picked it; after submission the mark
// tells the right word from the wrong ones, whatever the pick.
class QuizChoice : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int boxWidth = 250;
    static constexpr int markSize = 30;
    inline static const QColor rightMark{0x7C, 0xB3, 0x42}; // light green
    inline static const QColor wrongMark{0xFF, 0x52, 0x52}; // red accent

    explicit QuizChoice(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QLabel *box() const { return m_box; }
    // "check-circle", "cancel", or empty before submission.
    QString mark() const;
    bool isChosen() const;

    // Draws the choice again from VocabQuizProvider and fetches its meaning anew.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showText();
    void restyle();
    void rename();

    int m_index;
    ui::IconLabel *m_mark;
    QLabel *m_box;
    ui::Spinner *m_spinner;
    FirstMeaning *m_meaning;
    std::optional<core::VocabMeaningModel> m_shown;
};

} // namespace quintavel::screens
