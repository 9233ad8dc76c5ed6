#pragma once

#include <QWidget>

namespace quintavel::screens {

// The Analytics tab.
class AnalyticPage : public QWidget {
    Q_OBJECT
public:
    explicit AnalyticPage(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
