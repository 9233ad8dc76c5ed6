#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

class SettingCollectionView;

// The options page: the bar "Options" with its close button, over the options entries.
class SettingPage : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit SettingPage(QWidget *parent = nullptr);
    SettingCollectionView *list() const { return m_list; }

private:
    SettingCollectionView *m_list;
};

} // namespace quintavel::screens
