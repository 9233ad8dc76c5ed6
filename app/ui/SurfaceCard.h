#pragma once

// A white rounded card holding a column of content, with the cards' usual padding.

#include <QFrame>

class QVBoxLayout;

namespace quintavel::ui {

class SurfaceCard : public QFrame {
    Q_OBJECT
public:
    // `objectName` names the card (its style rule is tied to it).
    explicit SurfaceCard(const QString &objectName, QWidget *parent = nullptr);
    QVBoxLayout *column() const { return m_column; }

private:
    QVBoxLayout *m_column;
};

} // namespace quintavel::ui
