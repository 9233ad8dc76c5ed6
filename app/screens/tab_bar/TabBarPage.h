#pragma once

#include <QPointer>
#include <QWidget>

namespace quintavel::ui { class BottomNavBar; }

namespace quintavel::screens {

// The main screen: a page area over a bottom bar with the tabs Home, Learn, Analytics
// and Profile. It opens on Home; a page switched away from is discarded and built anew
// when its tab is chosen again. Tab goes through the page's content before the tabs.
class TabBarPage : public QWidget {
    Q_OBJECT
public:
    enum Tab { Home = 0, Learn = 1, Analytics = 2, Profile = 3 };

    explicit TabBarPage(QWidget *parent = nullptr);

    int selectedIndex() const { return m_selected; }
    QWidget *currentPage() const { return m_page; }
    ui::BottomNavBar *bar() const { return m_bar; }
    // Same as tapping tab `index`: nothing happens when it is already selected.
    void selectTab(int index);

signals:
    void tabChanged(int index);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void placeBarLastInFocusChain();
    static QWidget *createPage(int index);

    int m_selected = -1;
    QPointer<QWidget> m_page;
    QWidget *m_area;
    ui::BottomNavBar *m_bar;
};

} // namespace quintavel::screens
