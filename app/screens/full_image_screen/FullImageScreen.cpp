/*
 * Shows a list of picture addresses one per page, under a dark bar with a close button. The pager
 * gets its pages from buildPage, which lays a scrolling picture and a corner with number and
 * arrows over each other. The arrows act on the same pager that holds the page, and closing is
 * only signalled to the owner.
 */
#include "screens/full_image_screen/FullImageScreen.h"

#include "ui/TopBar.h"
#include "ui/NetworkImage.h"
#include "ui/PageArrows.h"
#include "ui/PageView.h"
#include "ui/Theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quintavel::screens {

FullImageScreen::FullImageScreen(const QStringList &pictures, QWidget *parent)
    : QWidget(parent), m_pictures(pictures), m_pager(new ui::PageView(this))
{
    setObjectName(QStringLiteral("fullImageScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new ui::TopBar(QString(), this);
    bar->setObjectName(QStringLiteral("fullImageBar"));
    bar->setDark(true);
    bar->setCloseIcon(QStringLiteral("close-circle"));
    bar->setClosesScreen(false);
    // The bar's request is passed on as this widget's own signal, so whoever opened the viewer
    // must connect to it and take the viewer down.
    connect(bar, &ui::TopBar::closeRequested, this, &FullImageScreen::closeRequested);
    column->addWidget(bar);

    m_pager->setAutoFillBackground(true);
    column->addWidget(m_pager, 1);
    // The callback looks pictures up by index, so the list is kept as a member and its size must
    // stay equal to the page count given here.
    m_pager->setPages(int(m_pictures.size()), [this](int index) { return buildPage(index); }, 0);
}

QWidget *FullImageScreen::buildPage(int index)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picturePage%1").arg(index));
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);

    auto *scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so only vertical scrolling is left for a tall
    // picture.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    auto *pictureColumn = new QVBoxLayout(content);
    pictureColumn->setContentsMargins(0, 30, 0, 30);
    const QString url = m_pictures.at(index);
    // The text "nil" marks an entry without a picture. Its page stays, empty but numbered: with
    // three entries and "nil" second, page 2 is blank and the last is still number 3.
    if (url != QStringLiteral("nil")) {
        auto *picture = new ui::NetworkImage(QUrl(url), QStringLiteral("No Image"), content);
        picture->setObjectName(QStringLiteral("picture"));
        picture->setMaximumHeight(pictureMaxHeight);
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        pictureColumn->addWidget(picture);
    }
    // Takes up spare height below the picture, which keeps it at the top of the page.
    pictureColumn->addStretch(1);
    scroll->setWidget(content);
    grid->addWidget(scroll, 0, 0);

    auto *corner = new QWidget(page);
    corner->setObjectName(QStringLiteral("pictureControls"));
    auto *row = new QHBoxLayout(corner);
    row->setContentsMargins(0, 0, 10, 0);
    row->setSpacing(ui::Spacing::s);
    // Pages count from 0 and the label from 1, so index 0 reads as picture 1.
    auto *label = new QLabel(QStringLiteral("รูปที่ %1").arg(index + 1), corner);
    label->setObjectName(QStringLiteral("pictureNumber"));
    ui::Theme::apply(label, ui::TextRole::BodyLarge);
    row->addWidget(label, 0, Qt::AlignVCenter);
    auto *arrows = new ui::PageArrows(index, int(m_pictures.size()), corner);
    connect(arrows, &ui::PageArrows::previousRequested, this, [this] { m_pager->previousPage(); });
    connect(arrows, &ui::PageArrows::nextRequested, this, [this] { m_pager->nextPage(); });
    row->addWidget(arrows);
    // Same grid cell as the scroll area, so the controls float over the picture. They are created
    // after it and therefore stack on top and receive the clicks.
    grid->addWidget(corner, 0, 0, Qt::AlignBottom | Qt::AlignRight);
    return page;
}

} // namespace quintavel::screens
