/*
 * Lays out the head of a word's meanings as two wrapping labels and a dividing line, taken from
 * one meaning when the cell is built.
 */
#include "EntryCell.h"

#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

EntryCell::EntryCell(const core::VocabMeaningModel &meaning, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EntryCell"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::Spacing::s, ui::Spacing::s, ui::Spacing::s, ui::Spacing::s);
    auto *entry = ui::Theme::apply(new QLabel(meaning.entry.value_or(QString()), this), ui::TextRole::DisplayLarge);
    entry->setObjectName(QStringLiteral("entry"));
    // A missing part becomes empty text while both separators stay: "kat" and "kæt" give "kat |
    // kæt | ", and without the IPA the line reads "kat |  | ".
    auto *sound = ui::Theme::apply(new QLabel(meaning.pronunciation.value_or(QString()) + QStringLiteral(" | ")
                                                  + meaning.ipa.value_or(QString()) + QStringLiteral(" | "),
                                              this),
                                   ui::TextRole::BodyMedium);
    sound->setObjectName(QStringLiteral("pronunciation"));
    for (auto *label : {entry, sound}) {
        label->setWordWrap(true);
        // Lets the learner select the text with the mouse for copying.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(label);
    }
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::divider.name()));
    column->addWidget(divider);
}

} // namespace quintavel::screens
