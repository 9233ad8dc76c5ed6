/*
 * Gives a Reading page its arrows and two buttons that open passage pictures in a sheet. The
 * picture lists are taken from the page's first question at construction and do not change
 * afterwards. The arrows do not turn the page here: their requests are passed on as this widget's
 * own signals. The shared test state decides when the translation button shows, and both picture
 * buttons end in openViewer.
 */
#include "screens/test_section/PassagePictureControls.h"

#include "screens/full_image_screen/FullImageScreen.h"
#include "state/TestAndQuizProvider.h"
#include "ui/BottomSheet.h"
#include "ui/RoundIconButton.h"
#include "ui/PageArrows.h"
#include "ui/Theme.h"

#include <QHBoxLayout>

namespace quintavel::screens {

namespace {

const QString kNil = QStringLiteral("nil");

// Missing addresses read as "" and stay in the list (the viewer shows them as failed).
QStringList present(std::initializer_list<const core::Json *> values)
{
    QStringList list;
    for (const auto *value : values) {
        // Values of "a", "nil" and "" give the list "a", "": just the "nil" is dropped, and the
        // order is kept.
        const QString text = core::json_fields::textOrEmpty(*value);
        if (text != kNil)
            list.append(text);
    }
    return list;
}

using state::testState;

} // namespace

PassagePictureControls::PassagePictureControls(const core::Questions &firstQuestion, int pageIndex, int pageCount,
                                               QWidget *parent)
    : QWidget(parent),
      m_pictures(present({&firstQuestion.imgURL1, &firstQuestion.imgURL2, &firstQuestion.imgURL3})),
      m_thaiPictures(present({&firstQuestion.thaiImgURL1, &firstQuestion.thaiImgURL2, &firstQuestion.thaiImgURL3})),
      m_hasThai(core::json_fields::textOrEmpty(firstQuestion.thaiImgURL1) != kNil)
{
    setObjectName(QStringLiteral("passagePictureControls"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 10, 10);
    row->setSpacing(0);

    auto *arrows = new ui::PageArrows(pageIndex, pageCount, this);
    connect(arrows, &ui::PageArrows::previousRequested, this, &PassagePictureControls::previousRequested);
    connect(arrows, &ui::PageArrows::nextRequested, this, &PassagePictureControls::nextRequested);
    row->addWidget(arrows, 0, Qt::AlignCenter);
    row->addSpacing(ui::Spacing::s);

    auto *picture = new ui::RoundIconButton(QStringLiteral("image"), QStringLiteral("picture"),
                                            QStringLiteral("pictureButton"), ui::Colors::slate, this);
    connect(picture, &QToolButton::clicked, this, [this] { openViewer(m_pictures); });
    row->addWidget(picture);
    row->addSpacing(15);

    m_translation = new ui::RoundIconButton(QStringLiteral("translate"), QStringLiteral("translation"),
                                            QStringLiteral("translationButton"), ui::Colors::slate, this);
    connect(m_translation, &QToolButton::clicked, this, [this] { openViewer(m_thaiPictures); });
    row->addWidget(m_translation);
    // The signal connected below reports later changes, so a page built during review needs this
    // call to show the button at once.
    showTranslationButton();
    // The Thai passage becomes available when the test turns into the review.
    connect(&testState(), &state::TestAndQuizProvider::changed, this, &PassagePictureControls::showTranslationButton);
}

void PassagePictureControls::showTranslationButton()
{
    // Both conditions are needed: a new test must not reveal the translation, and a review without
    // a Thai picture has none to open.
    m_translation->setVisible(m_hasThai && testState().testStatus != core::TestStatus::newTest);
}

// Builds a new viewer and sheet on each click. The viewer does not close itself: its
// closeRequested signal dismisses the sheet around it.
void PassagePictureControls::openViewer(const QStringList &pictures)
{
    auto *viewer = new FullImageScreen(pictures);
    auto *sheet = new ui::BottomSheet(this, viewer, true);
    sheet->setObjectName(QStringLiteral("pictureSheet"));
    sheet->setHeightFraction(sheetHeight);
    connect(viewer, &FullImageScreen::closeRequested, sheet, &ui::ModalOverlay::dismiss);
    sheet->open();
}

} // namespace quintavel::screens
