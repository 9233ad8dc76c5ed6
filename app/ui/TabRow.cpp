/*
 * Keeps a row of checkable buttons in step with one current index. Switching a button on and
 * calling from outside both go through setCurrent(), which stores the index, has restyle() bring
 * the buttons into line with it, and then reports a change.
 */
#include "ui/TabRow.h"

#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace quintavel::ui {

TabRow::TabRow(const QStringList &titles, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabRow"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s);
    for (int i = 0; i < titles.size(); ++i) {
        auto *tab = new QPushButton(titles.at(i), this);
        tab->setObjectName(QStringLiteral("tab%1").arg(i));
        tab->setAccessibleName(titles.at(i));
        tab->setCheckable(true);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setFont(Theme::font(TextRole::TitleSmall));
        tab->setMinimumHeight(40);
        tab->setMinimumWidth(120);
        // Toggled, not clicked: an assistive technology toggles a checkable button.
        connect(tab, &QPushButton::toggled, this, [this, i](bool on) {
            if (on)
                setCurrent(i);
            else
                restyle(); // the tab on show stays on
        });
        row->addWidget(tab);
        m_tabs << tab;
    }
    row->addStretch(1);
    restyle();
}

void TabRow::setCurrent(int index)
{
    // An index outside the row is ignored, which also covers a row built without titles.
    if (index < 0 || index >= m_tabs.size())
        return;
    // Compared before the index is overwritten. Choosing the current tab again restyles the row
    // but emits nothing.
    const bool moved = index != m_current;
    m_current = index;
    restyle();
    // Emitted last, so a listener that reads current() gets the new index.
    if (moved)
        emit currentChanged(index);
}

void TabRow::restyle()
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        const bool on = i == m_current;
        // Without the blocker, setChecked() would emit toggled() and call back into setCurrent()
        // or restyle() in the middle of this loop.
        const QSignalBlocker quiet(m_tabs[i]);
        m_tabs[i]->setChecked(on);
        m_tabs[i]->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: 2px solid %3; border-radius: 20px;"
                           " padding: 0 20px; }"
                           "QPushButton:focus { border-color: %4; }")
                .arg((on ? Colors::primary : Colors::surface).name(), (on ? Colors::onPrimary : Colors::primary).name(),
                     Colors::primary.name(), Colors::primaryDark.name()));
    }
}

} // namespace quintavel::ui
