/*
 * Stacks the bar over a body that can be swapped, with setBody serving both the constructor and
 * later replacements.
 */
#include "ui/PlainScreen.h"

#include "ui/TopBar.h"

#include <QVBoxLayout>

namespace quintavel::ui {

PlainScreen::PlainScreen(const QString &title, QWidget *body, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("plainScreen"));
    setProperty("surface", "background");
    setAttribute(Qt::WA_StyledBackground);
    setAccessibleName(title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new TopBar(title, this);
    layout->addWidget(m_bar);
    setBody(body ? body : new QWidget);
}

void PlainScreen::setBody(QWidget *body)
{
    if (m_body) {
        layout()->removeWidget(m_body);
        // Deletion waits for the event loop, so a body can be replaced from within one of its own
        // signal handlers.
        m_body->deleteLater();
    }
    m_body = body;
    body->setParent(this);
    static_cast<QVBoxLayout *>(layout())->addWidget(body, 1);
    // setParent hides a widget it moves, so the body has to be shown explicitly.
    body->show();
}

} // namespace quintavel::ui
