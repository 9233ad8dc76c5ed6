/*
 * Lays out a close button above a word list, or above a centred notice when there are no words.
 * The list is built in both cases and hidden when empty, so list() does not return null. Its
 * height follows the window through Responsive's changed signal, and the close button closes the
 * page through ScreenRoute.
 */
#include "ShowWordList.h"

#include "WordListView.h"
#include "ui/IconButton.h"
#include "ui/OverlayScreen.h"
#include "ui/Responsive.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

ShowWordList::ShowWordList(const QStringList &words, QWidget *parent)
    : QWidget(parent),
      m_close(new ui::IconButton(QStringLiteral("close-circle"), QStringLiteral("close"), QStringLiteral("closeButton"),
                                 this, ui::Colors::text, 30)),
      m_list(new WordListView(words, this))
{
    setObjectName(QStringLiteral("ShowWordList"));
    setAutoFillBackground(true);
    // autoFillBackground paints the palette's Window colour, so white has to be set there for the
    // page to be opaque white.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::s, ui::Spacing::m, ui::Spacing::s);
    auto *top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(m_close);
    column->addLayout(top);
    if (words.isEmpty()) {
        auto *empty = ui::Theme::apply(new QLabel(QStringLiteral("ไม่มีคำศัพท์"), this), ui::TextRole::BodyMedium);
        empty->setObjectName(QStringLiteral("emptyWords"));
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty);
    }
    // The list takes 85 % of the window height, following the window's size.
    m_list->setFixedHeight(ui::Responsive::hpx(85));
    // With m_list as the context object the connection ends when the list is destroyed, so the
    // captured pointer is not used after that.
    connect(&ui::Responsive::instance(), &ui::Responsive::changed, m_list,
            [list = m_list] { list->setFixedHeight(ui::Responsive::hpx(85)); });
    // A hidden widget takes no room in the layout, so its fixed height does not push the notice
    // away.
    m_list->setVisible(!words.isEmpty());
    column->addWidget(m_list);
    column->addStretch(1);
    connect(m_close, &QToolButton::clicked, this, [this] { ui::ScreenRoute::close(this); });
}

} // namespace quintavel::screens
