/*
 * Builds a padded, rounded frame whose style rule selects it by object name, so the rule does not
 * spread to its children and stops matching if the card is renamed.
 */
#include "ui/SurfaceCard.h"

#include "ui/Theme.h"

#include <QVBoxLayout>

namespace quintavel::ui {

SurfaceCard::SurfaceCard(const QString &objectName, QWidget *parent) : QFrame(parent), m_column(new QVBoxLayout(this))
{
    setObjectName(objectName);
    setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: %3px; }")
                      .arg(objectName, Colors::surface.name())
                      .arg(Spacing::cardRadius));
    m_column->setContentsMargins(Spacing::m, Spacing::m, Spacing::m, Spacing::m);
    m_column->setSpacing(Spacing::s);
}

} // namespace quintavel::ui
