/*
 * Builds a card from two counts and a label: an animated ring on the left, three centred lines of
 * text on the right. Everything is set up in the constructor and nothing here updates it later, so
 * new counts need a new cell. The ring takes the exact share, while the text takes the truncated
 * per cent from accuracy().
 */
#include "ResultDetailCell.h"

#include "ui/ProgressRing.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

// Multiplies before dividing, since integer correct / total would drop to 0 for a share below one:
// 2 of 3 gives 200 / 3 = 66.
int ResultDetailCell::accuracy(int correct, int total) { return total > 0 ? correct * 100 / total : 0; }

ResultDetailCell::ResultDetailCell(int correct, int total, const QString &label, QWidget *parent)
    : QFrame(parent), m_ring(new ui::ProgressRing(this, 110))
{
    setObjectName(QStringLiteral("resultDetailCell"));
    // The selector names this object, so the background and radius do not spread to the child
    // labels.
    setStyleSheet(QStringLiteral("#resultDetailCell { background: %1; border-radius: %2px; }")
                      .arg(ui::Colors::surface.name())
                      .arg(ui::Spacing::cardRadius));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::Spacing::l, ui::Spacing::m, ui::Spacing::l, ui::Spacing::m);
    row->setSpacing(ui::Spacing::l);

    m_ring->setStrokeWidth(12);
    m_ring->setColors(ui::Colors::primary, ui::Colors::primaryLight);
    m_ring->setValue(total > 0 ? double(correct) / double(total) : 0.0, ringAnimationMs);
    row->addWidget(m_ring, 0, Qt::AlignVCenter);

    auto *column = new QVBoxLayout;
    column->setSpacing(ui::Spacing::xs);
    auto *count = new QLabel(QStringLiteral("%1/%2").arg(correct).arg(total), this);
    count->setObjectName(QStringLiteral("partCount"));
    QFont heaviest = ui::Theme::font(ui::TextRole::DisplayLarge);
    heaviest.setWeight(QFont::Black);
    count->setFont(heaviest);
    auto *name = ui::Theme::apply(new QLabel(label, this), ui::TextRole::TitleMedium);
    name->setObjectName(QStringLiteral("partLabel"));
    auto *percent = ui::Theme::apply(
        new QLabel(QString::number(accuracy(correct, total)) + QStringLiteral("  % Accuracy Percentage"), this),
        ui::TextRole::BodyMedium);
    percent->setObjectName(QStringLiteral("partAccuracy"));
    for (auto *text : {count, name, percent}) {
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        column->addWidget(text);
    }
    row->addLayout(column, 1);
}

} // namespace quintavel::screens
