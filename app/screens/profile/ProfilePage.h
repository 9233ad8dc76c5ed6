#pragma once

#include <QWidget>

namespace quintavel::ui { class IconButton; class TopHomeBG; }

namespace quintavel::screens {

class GetUserData;

// The Profile tab: the banner "Profile" with the cog that opens the options page and the
// button that lists every keyboard shortcut, and
// over its lower part the stored learner's profile. The tab builds it behind the
// signed-in gate, so it is shown only while a user id is stored.
class ProfilePage : public QWidget {
    Q_OBJECT
public:
    explicit ProfilePage(QWidget *parent = nullptr);

    ui::IconButton *settingsButton() const { return m_cog; }
    ui::IconButton *shortcutsButton() const { return m_shortcuts; }
    GetUserData *profile() const { return m_profile; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ui::TopHomeBG *m_banner;
    ui::IconButton *m_cog;
    ui::IconButton *m_shortcuts;
    GetUserData *m_profile;
};

} // namespace quintavel::screens
