#pragma once

#include <QWidget>

namespace quintavel::screens {

// What a page shows when what it was opened for has no content: a neutral line in the
// middle and a "ปิด" button that closes the page.
class MissingContentView : public QWidget {
    Q_OBJECT
public:
    // `lineName` and `closeName` are the object names of the line and the button.
    MissingContentView(const QString &text, const QString &lineName, const QString &closeName,
                       QWidget *parent = nullptr);
};

} // namespace quintavel::screens
