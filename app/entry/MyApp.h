#pragma once

#include <QWidget>

namespace quintavel::ui { class Navigator; }

namespace quintavel::entry {

// The root of the app: applies the theme, offers the taskbar thumbnail button, keeps the
// responsive-size service fed with its size, and holds the navigation stack whose home
// is the tab bar page. Closing the root disposes the shared state holders.
class MyApp : public QWidget {
    Q_OBJECT
public:
    inline static const QString kTaskbarIconPath = QStringLiteral("assets/icon/Quintavel-for-All-Screens-icon.ico");

    explicit MyApp(QWidget *parent = nullptr);
    ~MyApp() override;

    ui::Navigator *navigator() const { return m_navigator; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static void setUpTaskbarButton();

    ui::Navigator *m_navigator;
};

} // namespace quintavel::entry
