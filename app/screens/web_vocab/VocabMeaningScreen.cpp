/*
 * Takes the current word from VocabMeaningProvider, shows it in the top bar and starts fetching
 * its meanings into a FutureView. When they arrive, meaningContent() lays the meaning list and the
 * button row over each other. The caller must set the provider's word before constructing the
 * screen, because it is read just once, in the constructor.
 */
#include "VocabMeaningScreen.h"

#include "MeaningDetailTwo.h"
#include "MeaningSpeakBtn.h"
#include "OpenWebMeaningBtn.h"
#include "SaveOrDeleteButton.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"
#include "ui/FutureView.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

// The meaning list with the three buttons over its bottom-right corner.
QWidget *meaningContent(const QList<core::VocabMeaningModel> &meanings, const QString &word)
{
    // List and button row share grid cell (0, 0), so they overlap. The row is created after the
    // list and therefore lies above it among their siblings.
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new MeaningDetailTwo(meanings, content), 0, 0);

    auto *buttons = new QWidget(content);
    buttons->setObjectName(QStringLiteral("meaningButtons"));
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(ui::Spacing::m, ui::Spacing::m, ui::Spacing::l, ui::Spacing::m);
    row->setSpacing(ui::Spacing::m);
    // The element type is spelled out because the three buttons have different classes, from which
    // no common type could be deduced. The list is built in order, which is also the order from
    // left to right.
    for (ui::IconButton *button : std::initializer_list<ui::IconButton *>{
             new OpenWebMeaningBtn(word, buttons), new SaveOrDeleteButton(buttons), new MeaningSpeakBtn(word, buttons)}) {
        row->addWidget(button);
    }
    // The alignment keeps the row at its own size in the corner. Without it the row would fill the
    // cell and cover the whole list.
    grid->addWidget(buttons, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    return content;
}

} // namespace

// m_word is declared before m_bar and so is initialised first, which the top bar's title relies
// on.
VocabMeaningScreen::VocabMeaningScreen(QWidget *parent)
    : QWidget(parent), m_word(state::Providers::get<state::VocabMeaningProvider>().word),
      m_bar(new ui::TopBar(m_word, this)), m_body(new ui::FutureView(this))
{
    setObjectName(QStringLiteral("VocabMeaningScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar->setCloseIcon(QStringLiteral("close-circle"));
    layout->addWidget(m_bar);
    layout->addWidget(m_body, 1);

    // A local copy lets the callback hold the word itself and not a pointer to the screen.
    const QString word = m_word;
    m_body->watch(state::Providers::get<state::VocabMeaningProvider>().getMeaning(word),
                  [word](QList<core::VocabMeaningModel> meanings) { return meaningContent(meanings, word); });
}

} // namespace quintavel::screens
