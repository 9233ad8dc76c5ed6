/*
 * Builds a modal panel from a title, an optional content widget and a row of buttons, and centres
 * it in the overlay. Each added action takes the next index, which names its button and goes to
 * done() when a press closes the dialog. An action that closes and has no callback is also
 * remembered, so that Escape can press it when the barrier does not dismiss.
 */
#include "ui/AlertDialog.h"

#include "ui/Theme.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintavel::ui {

AlertDialog::AlertDialog(QWidget *context, const QString &title, QWidget *content, bool barrierDismissible)
    : ModalOverlay(context, barrierDismissible)
{
    setObjectName(QStringLiteral("alertDialog"));
    setAccessibleName(title);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("alertDialogPanel"));
    m_panel->setProperty("surface", "card");
    m_panel->setAttribute(Qt::WA_StyledBackground);
    auto *shadow = new QGraphicsDropShadowEffect(m_panel);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 80));
    m_panel->setGraphicsEffect(shadow);

    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(Spacing::l, Spacing::l, Spacing::l, Spacing::m);
    layout->setSpacing(Spacing::m);

    m_title = new QLabel(title, m_panel);
    m_title->setObjectName(QStringLiteral("dialogTitle"));
    m_title->setWordWrap(true);
    Theme::apply(m_title, TextRole::TitleMedium);
    // A hidden label takes no room in the layout, so an empty title leaves no gap above the
    // content.
    m_title->setVisible(!title.isEmpty());
    layout->addWidget(m_title);

    if (content) {
        content->setParent(m_panel);
        layout->addWidget(content, 1);
    }

    m_actions = new QHBoxLayout;
    m_actions->setSpacing(Spacing::s);
    m_actions->addStretch(1);
    layout->addLayout(m_actions);
}

// The label has no parent yet; the constructor gives it one when it is passed in as the content.
QLabel *AlertDialog::contentText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("dialogContent"));
    label->setWordWrap(true);
    label->setProperty("muted", true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Theme::apply(label, TextRole::BodyMedium);
    return label;
}

void AlertDialog::setActionsVertical(bool vertical)
{
    m_actions->setDirection(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void AlertDialog::setTitleCentered(bool centered)
{
    m_title->setAlignment(centered ? Qt::AlignHCenter : Qt::AlignLeft);
}

int AlertDialog::addAction(const QString &text, std::function<void()> onPressed, ActionStyle style, bool closes)
{
    const int index = int(m_buttons.size());
    auto *button = new QPushButton(text, m_panel);
    button->setObjectName(QStringLiteral("dialogAction%1").arg(index));
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    QFont f = Theme::font(TextRole::BodyMedium);
    if (style != ActionStyle::Text)
        f.setWeight(QFont::Bold);
    button->setFont(f);
    if (style == ActionStyle::Primary)
        button->setProperty("variant", "primary");
    m_actions->addWidget(button);
    m_buttons << button;
    // This test must come before the connect below, which moves onPressed away. If several actions
    // qualify, the last one added becomes the cancel action.
    if (!onPressed && closes)
        m_cancelAction = index;
    connect(button, &QPushButton::clicked, this, [this, index, closes, onPressed = std::move(onPressed)] {
        // Close first: an action that opens a screen or another dialog finds this one gone.
        auto callback = onPressed;
        if (closes)
            done(index);
        if (callback)
            callback();
    });
    return index;
}

// Clicking the button, rather than closing directly, sends Escape down the same path as a mouse
// press, so the result is the cancel action's index.
void AlertDialog::escapePressed()
{
    if (isBarrierDismissible() || m_cancelAction < 0)
        ModalOverlay::escapePressed();
    else
        m_buttons.at(m_cancelAction)->click();
}

QPushButton *AlertDialog::actionButton(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

// The title wraps, so the height is asked for the width already chosen. With the default limit of
// 560 in an overlay 1000 wide, and margins that leave at least that much, the panel starts at x =
// (1000 - 560) / 2 = 220. The width does not go below 200, even if that eats into the margins.
QRect AlertDialog::panelGeometry() const
{
    const int margin = Spacing::xl;
    const int width = qMax(200, qMin(m_maxWidth, this->width() - 2 * margin));
    int height = m_panel->layout()->hasHeightForWidth() ? m_panel->layout()->heightForWidth(width)
                                                        : m_panel->sizeHint().height();
    height = qMin(height, this->height() - 2 * margin);
    return QRect((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}

} // namespace quintavel::ui
