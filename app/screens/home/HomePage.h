#pragma once

#include "ui/MenuPage.h"

namespace quintavel::screens {

// The Home tab: the banner "Quintavel โทอิค" and the four study entries.
class HomePage : public ui::MenuPage {
    Q_OBJECT
public:
    explicit HomePage(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
