/*
 * Lays the acceptance line over a scrolling sign-in view. There is no layout: resizeEvent sizes
 * the scroll area and then places the line.
 */
#include "screens/login/LoginPage.h"

#include "screens/login/LoginCollectionView.h"
#include "screens/login/LoginTerm.h"

#include <QResizeEvent>
#include <QScrollArea>

namespace quintavel::screens {

LoginPage::LoginPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loginPage"));
    setProperty("surface", "background");
    setAttribute(Qt::WA_StyledBackground);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_view = new LoginCollectionView;
    m_scroll->setWidget(m_view);
    // Lets the page's own background show through the scroll area.
    m_scroll->viewport()->setAutoFillBackground(false);

    m_term = new LoginTerm(this);
    // Keeps the line above the scroll area, which covers the whole page.
    m_term->raise();
}

void LoginPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
    placeTerm();
}

void LoginPage::placeTerm()
{
    // The text wraps, so its height follows from the fixed width. In a 1000 by 800 window with a
    // 40 pixel high line, x is (1000 - 350) / 2 = 325 and y is 800 - 50 - 40 = 710.
    const int height = m_term->heightForWidth(LoginTerm::kWidth);
    m_term->setGeometry((width() - LoginTerm::kWidth) / 2, this->height() - kTermBottomGap - height,
                        LoginTerm::kWidth, height);
}

} // namespace quintavel::screens
