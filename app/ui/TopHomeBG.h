#pragma once

// The banner across the top of a menu page: an indigo gradient with the page title in
// the Display Large role.

#include <QWidget>

class QLabel;

namespace quintavel::ui {

class TopHomeBG : public QWidget {
    Q_OBJECT
public:
    explicit TopHomeBG(const QString &title, QWidget *parent = nullptr);
    QString title() const;
    QLabel *titleLabel() const { return m_title; }
    // Where the title sits: the part of the banner that nothing may cover.
    int titleBottom() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
};

} // namespace quintavel::ui
