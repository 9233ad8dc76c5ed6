/*
 * Holds one shared window size from which the static helpers work out percentages; at 1280 wide,
 * 25 percent is 320.
 */
#include "ui/Responsive.h"

namespace quintavel::ui {

Responsive &Responsive::instance()
{
    static Responsive service;
    return service;
}

void Responsive::setWindowSize(QSize logical)
{
    // An empty size, with a width or height of zero or less, leaves the last usable one in place.
    if (logical == m_size || logical.isEmpty())
        return;
    m_size = logical;
    emit changed(m_size);
}

double Responsive::w(double percent) { return instance().m_size.width() * percent / 100.0; }
double Responsive::h(double percent) { return instance().m_size.height() * percent / 100.0; }

} // namespace quintavel::ui
