/*
 * Asks the service for a section's tests and turns the answer into one of two widgets: the
 * collection of cards, or a sign-in prompt when the list is empty. The waiting is left to the base
 * class, which gets the pending result and a function that builds the view from it.
 */
#include "screens/test/GetTestTitle.h"

#include "screens/login/LoginRequestButton.h"
#include "screens/test/TestTitleCollectionView.h"
#include "services/test/TestTitle.h"
#include "ui/Icon.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

GetTestTitle::GetTestTitle(const QString &section, QWidget *parent) : ui::FutureView(parent)
{
    setObjectName("GetTestTitle");
    watch(services::TestTitle::getTestTitle(section), [](std::vector<core::ActualTestTitleDataModel> entries) {
        if (entries.empty())
            return sessionExpiredView();
        // The cast gives both returns of the lambda the same type, QWidget *, which its deduced
        // return type requires.
        return static_cast<QWidget *>(new TestTitleCollectionView(std::move(entries)));
    });
}

// The view is returned without a parent, so whoever calls this has to place it or delete it.
QWidget *GetTestTitle::sessionExpiredView()
{
    auto *view = new QWidget;
    view->setObjectName("sessionExpired");
    auto *layout = new QVBoxLayout(view);
    layout->setSpacing(ui::Spacing::m);
    layout->addStretch();
    layout->addWidget(new ui::IconLabel("alert-circle", ui::Colors::error, 64), 0, Qt::AlignHCenter);
    auto *text = ui::Theme::apply(new QLabel(QStringLiteral("Session Expire : Please Login")), ui::TextRole::BodyLarge);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto *button = new LoginRequestButton;
    button->setMaximumWidth(420);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch();
    return view;
}

} // namespace quintavel::screens
