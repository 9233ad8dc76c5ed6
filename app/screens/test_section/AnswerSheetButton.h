#pragma once

// The "ดูเฉลยละเอียด" button of a question in review. It opens one answer sheet at a time:
// a modal sheet from the bottom that first asks whether the question is a favourite
// (a 60 x 60 spinner meanwhile) and then shows the sheet built for the answer.

#include "core/models/Questions.h"
#include "ui/BottomSheet.h"

#include <QPointer>
#include <QPushButton>
#include <functional>

namespace quintavel::screens {

class AnswerSheetButton : public QPushButton {
    Q_OBJECT
public:
    // Builds the sheet's content once the favourite lookup has answered.
    using SheetFactory = std::function<QWidget *(const core::Questions &question, bool isFavourite)>;

    AnswerSheetButton(const core::Questions &question, SheetFactory factory, QWidget *parent = nullptr);

    bool sheetOpen() const { return m_sheetOpen; }
    ui::BottomSheet *sheet() const { return m_sheet; }

signals:
    // The sheet was closed (sheetOpen is already false).
    void sheetClosed();

private:
    void openSheet();

    core::Questions m_question;
    SheetFactory m_factory;
    bool m_sheetOpen = false;
    QPointer<ui::BottomSheet> m_sheet;
};

} // namespace quintavel::screens
