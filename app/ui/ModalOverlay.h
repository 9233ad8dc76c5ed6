#pragma once

// Base of the window's modal overlays (dialogs, bottom sheets): a dimmed barrier over
// the whole window, inside the window (no native window). It keeps the keyboard focus
// inside itself, closes on Escape and on a tap on the barrier when dismissible, and
// reports how it closed once, through finished() or the awaitable result().

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace quintavel::ui {

class ModalOverlay : public QWidget {
    Q_OBJECT
public:
    // Result when closed by Escape or a tap on the barrier.
    static constexpr int kDismissed = -1;

    // `context` is any widget of the window the overlay covers.
    explicit ModalOverlay(QWidget *context, bool barrierDismissible);

    bool isBarrierDismissible() const { return m_dismissible; }
    bool isOpen() const { return m_open; }
    int result() const { return m_result; }

    // Shows the overlay above everything else in the window.
    void open();
    // Closes with `result` (first call wins) and deletes the overlay later.
    void done(int result);
    void dismiss() { done(kDismissed); }

    // Opens (if not open) and waits until it closes; the result of done().
    QCoro::Task<int> exec();

    // The widget the overlay covers (the window).
    QWidget *host() const { return m_host; }

    // The open overlays of the window holding `context`, bottom first.
    static QList<ModalOverlay *> openOverlays(const QWidget *context);

signals:
    void finished(int result);

protected:
    // The panel (card or sheet) inside the barrier; taps on it do not dismiss.
    virtual QRect panelGeometry() const = 0;
    virtual QWidget *panel() const = 0;
    virtual void opening() {}
    // Escape on the overlay: dismisses it when dismissible.
    virtual void escapePressed();

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void layoutPanel();

private:
    void focusFirstControl();
    // From `from` along the window's focus ring (forwards or back), the first control inside
    // `within` that Tab may stop on; none when the ring comes round without one.
    QWidget *nextControl(QWidget *from, bool next, const QWidget *within) const;

    QPointer<QWidget> m_host;
    QPointer<QWidget> m_previousFocus;
    bool m_dismissible;
    bool m_open = false;
    bool m_closed = false;
    int m_result = kDismissed;
    qreal m_barrierOpacity = 1.0;
};

} // namespace quintavel::ui
