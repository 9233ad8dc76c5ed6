#pragma once

// The bar of a secondary screen: a close button at its left, the title, and optional
// actions at its right. The close button closes the bar's screen wherever it lives (its
// page on the navigator, or the overlay it was opened in) unless the screen handles
// closeRequested itself (setClosesScreen(false)).

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace quintavel::ui {

class IconButton;

class TopBar : public QWidget {
    Q_OBJECT
public:
    explicit TopBar(const QString &title, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    QLabel *titleLabel() const { return m_title; }
    IconButton *closeButton() const { return m_close; }
    // The leading icon ("close" by default; "close-circle" for a cancel look).
    void setCloseIcon(const QString &iconName);
    // Adds a control at the right end, after earlier ones.
    void addAction(QWidget *action);
    void setClosesScreen(bool closes) { m_closesScreen = closes; }
    // Dark bar (sheets, viewers) instead of the light one.
    void setDark(bool dark);

signals:
    void closeRequested();

private:
    QLabel *m_title;
    IconButton *m_close;
    QHBoxLayout *m_layout;
    bool m_closesScreen = true;
};

} // namespace quintavel::ui
