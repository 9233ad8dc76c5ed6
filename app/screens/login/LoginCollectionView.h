#pragma once

#include <QWidget>

namespace quintavel::screens {

class DesktopLogin;

// The body of the sign-in page: greeting and the QR panel, centred in a column as
// tall as the window.
class LoginCollectionView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanelSide = 450;

    explicit LoginCollectionView(QWidget *parent = nullptr);

    // The QR panel in its square box.
    QWidget *desktopQRCode() const { return m_box; }
    DesktopLogin *panel() const { return m_panel; }

private:
    QWidget *m_box;
    DesktopLogin *m_panel;
};

} // namespace quintavel::screens
