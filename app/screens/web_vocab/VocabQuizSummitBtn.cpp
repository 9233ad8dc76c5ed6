#include "VocabQuizSummitBtn.h"

#include "state/Providers.h"
#include "state/VocabQuizProvider.h"
#include "ui/Theme.h"

namespace quintavel::screens {

VocabQuizSummitBtn::VocabQuizSummitBtn(QWidget *parent) : QPushButton(QStringLiteral("Submit"), parent)
{
    setObjectName(QStringLiteral("VocabQuizSummitBtn"));
    setAccessibleName(QStringLiteral("Submit"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(ui::Theme::font(ui::TextRole::TitleLarge));
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 0; }"
                                 "QPushButton:hover { background: %2; }"
                                 "QPushButton:focus { background: %2; border-top: 3px solid %3; }")
                      .arg(ui::Colors::primary.name(), ui::Colors::primaryDark.name(), ui::Colors::primaryLight.name()));
    connect(this, &QPushButton::clicked, this, &VocabQuizSummitBtn::submit);
}

void VocabQuizSummitBtn::submit()
{
    auto &quiz = state::Providers::get<state::VocabQuizProvider>();
    quiz.isSubmitted = true;
    quiz.notifyListeners();
}

} // namespace quintavel::screens
