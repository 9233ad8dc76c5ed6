#pragma once

// A menu page: the TopHomeBG banner with the page title, and the HomeCollectionView of
// entry cards lying over the lower part of the banner.

#include "ui/HomeCollectionView.h"

namespace quintavel::ui {

class TopHomeBG;

struct MenuEntry {
    QString title;
    ScreenFactory screen;
};

class MenuPage : public QWidget {
    Q_OBJECT
public:
    MenuPage(const QString &title, const QString &iconName, const QList<MenuEntry> &entries,
             QWidget *parent = nullptr);

    TopHomeBG *banner() const { return m_banner; }
    HomeCollectionView *list() const { return m_list; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TopHomeBG *m_banner;
    HomeCollectionView *m_list;
};

} // namespace quintavel::ui
