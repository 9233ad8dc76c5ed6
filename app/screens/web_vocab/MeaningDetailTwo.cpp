/*
 * Fills a scroll area with a word's meanings, or with a single notice when the list is empty.
 */
#include "MeaningDetailTwo.h"

#include "EntryCell.h"
#include "TranslationCell.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

MeaningDetailTwo::MeaningDetailTwo(const QList<core::VocabMeaningModel> &meanings, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("MeaningDetailTwo"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::m, ui::Spacing::m, 88); // room for the buttons
    column->setSpacing(ui::Spacing::s);
    if (meanings.isEmpty()) {
        auto *empty = ui::Theme::apply(new QLabel(QStringLiteral("ไม่พบความหมาย"), body), ui::TextRole::BodyMedium);
        empty->setObjectName(QStringLiteral("noMeaning"));
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty);
    } else {
        // Only the first meaning supplies the head, so a differing headword or pronunciation
        // further down does not appear in it.
        column->addWidget(new EntryCell(meanings.first(), body));
    }
    // Runs for the first meaning too; an empty list adds no card, so the notice stands alone.
    for (const auto &meaning : meanings)
        column->addWidget(new TranslationCell(meaning, body));
    column->addStretch(1);
    setWidget(body);
}

} // namespace quintavel::screens
