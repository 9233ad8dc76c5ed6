/*
 * Styles a push button as a 100 by 40 pill and lets a longer label widen it, never below 100
 * pixels.
 */
#include "screens/test_section/SubmitButton.h"

#include "ui/Theme.h"

namespace quintavel::screens {

SubmitButton::SubmitButton(QWidget *parent) : QPushButton(QStringLiteral("submit"), parent)
{
    setObjectName(QStringLiteral("submitButton"));
    setAccessibleName(QStringLiteral("submit"));
    setFixedSize(100, 40);
    setCursor(Qt::PointingHandCursor);
    setFont(ui::Theme::font(ui::TextRole::LabelSmall));
    // The radius of 20 is half the fixed height of 40, which makes the ends round; the two must
    // change together.
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 20px; }"
                                 "QPushButton:hover { background: %2; }"
                                 "QPushButton:focus { border: 3px solid %3; }")
                      .arg(ui::Colors::primary.name(), ui::Colors::primaryDark.name(), ui::Colors::primaryLight.name()));
}

void SubmitButton::setLabel(const QString &label)
{
    setText(label);
    setAccessibleName(label);
    // The width is measured in the font set by the constructor, with one medium spacing on each
    // side.
    setFixedSize(qMax(100, fontMetrics().horizontalAdvance(label) + 2 * ui::Spacing::m), 40);
}

} // namespace quintavel::screens
