/*
 * Builds a static card from one meaning: a small table pairs each text with its style and object
 * name, and a loop turns the rows into labels from top to bottom. The model is read during
 * construction and not kept.
 */
#include "TranslationCell.h"

#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

TranslationCell::TranslationCell(const core::VocabMeaningModel &meaning, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TranslationCell"));
    setProperty("surface", "card");
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::m, ui::Spacing::m, ui::Spacing::m);
    column->setSpacing(ui::Spacing::xs);
    // Row order here is the order on the card. Missing values become empty text and do not drop
    // the row: a meaning without a synonym still shows "synonym : ".
    const struct {
        QString text;
        ui::TextRole role;
        const char *name;
    } lines[] = {
        {meaning.translation.value_or(QString()), ui::TextRole::BodyLarge, "translation"},
        {QStringLiteral("part of speech : ") + meaning.pos.value_or(QString()), ui::TextRole::BodyMedium, "pos"},
        {QStringLiteral("synonym : ") + meaning.synonym.value_or(QString()), ui::TextRole::BodyMedium, "synonym"},
        {QStringLiteral("example : ") + meaning.example.value_or(QString()), ui::TextRole::BodyMedium, "example"},
    };
    for (const auto &line : lines) {
        auto *label = ui::Theme::apply(new QLabel(line.text, this), line.role);
        label->setObjectName(QString::fromLatin1(line.name));
        // Wrapping lets a long example grow downwards instead of widening the card.
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(label);
    }
}

} // namespace quintavel::screens
