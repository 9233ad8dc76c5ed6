#pragma once

#include "ui/MenuPage.h"

namespace quintavel::screens {

// The Learn tab: the banner "Quintavel ห้องเรียน", the two courses and the e-books.
class LearnPage : public ui::MenuPage {
    Q_OBJECT
public:
    explicit LearnPage(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
