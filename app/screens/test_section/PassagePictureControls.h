#pragma once

// The controls of a Reading page that carries passage pictures: the page arrows, the
// picture button (the passage in full window) and, in review, the translation button
// (the Thai version) when a Thai picture exists.

#include "core/TestStatus.h"
#include "core/models/Questions.h"

#include <QStringList>
#include <QWidget>

namespace quintavel::ui { class IconButton; }

namespace quintavel::screens {

class PassagePictureControls : public QWidget {
    Q_OBJECT
public:
    static constexpr double sheetHeight = 0.97;

    PassagePictureControls(const core::Questions &firstQuestion, int pageIndex, int pageCount,
                           QWidget *parent = nullptr);

    // The addresses the two buttons open: those that are not "nil", in order.
    QStringList pictures() const { return m_pictures; }
    QStringList thaiPictures() const { return m_thaiPictures; }
    ui::IconButton *translationButton() const { return m_translation; }

signals:
    void previousRequested();
    void nextRequested();

private:
    void showTranslationButton();
    void openViewer(const QStringList &pictures);

    QStringList m_pictures;
    QStringList m_thaiPictures;
    bool m_hasThai;
    ui::IconButton *m_translation;
};

} // namespace quintavel::screens
