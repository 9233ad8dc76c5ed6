#pragma once

#include <QWidget>

class QScrollArea;

namespace quintavel::screens {

class LoginCollectionView;
class LoginTerm;

// The sign-in page: the QR sign-in in a scrolling column, with the acceptance line
// held 50 pixels above the bottom edge whatever the window's height. No title bar:
// the learner leaves through the panel's back link or by signing in.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTermBottomGap = 50;

    explicit LoginPage(QWidget *parent = nullptr);

    LoginCollectionView *collectionView() const { return m_view; }
    LoginTerm *term() const { return m_term; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeTerm();

    QScrollArea *m_scroll;
    LoginCollectionView *m_view;
    LoginTerm *m_term;
};

} // namespace quintavel::screens
