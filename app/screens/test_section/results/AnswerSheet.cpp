/*
 * Builds the bar that answer sheets share and runs its cancel, star and vocabulary actions. A
 * subclass adds the body with setContent and supplies titles, texts and hooks through virtual
 * methods. A star press runs as a coroutine that saves or removes the favourite through
 * FavAnswerProvider, and the sheet can be destroyed while it waits. m_isFavourite decides the
 * star's colour, and together with m_fromFavourites what a press does.
 */
#include "AnswerSheet.h"

#include "AnswerText.h"
#include "screens/answer_vocab/VocabAnswerScreen.h"
#include "state/FavAnswerProvider.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "ui/IconButton.h"
#include "ui/OverlayScreen.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintavel::screens {

QString AnswerSheet::testDisplayTitle()
{
    const auto &tests = state::testState().currentTest;
    return tests.empty() ? QString() : tests.front().displayTitle.value_or(QString());
}

// Calls none of the virtual methods: the subclass is not built yet, so they wait for the clicks
// connected here.
AnswerSheet::AnswerSheet(const core::Questions &question, bool isFavourite, bool fromFavourites, QWidget *parent)
    : QWidget(parent), m_question(question), m_isFavourite(isFavourite), m_fromFavourites(fromFavourites),
      m_bar(new ui::TopBar(QString(), this)),
      m_star(new ui::IconButton(QStringLiteral("star"), QStringLiteral("favourite"), QStringLiteral("favouriteStar"),
                                m_bar)),
      m_vocabulary(new QPushButton(QStringLiteral("vocabulary"), m_bar)), m_layout(new QVBoxLayout(this))
{
    setAutoFillBackground(true);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_bar->setDark(true);
    m_bar->setCloseIcon(QStringLiteral("close-circle"));
    // The bar must not close the screen itself, so that beforeCancel runs before the close below.
    m_bar->setClosesScreen(false);
    connect(m_bar, &ui::TopBar::closeRequested, this, [this] {
        beforeCancel();
        close();
    });

    m_vocabulary->setObjectName(QStringLiteral("vocabularyLink"));
    m_vocabulary->setAccessibleName(QStringLiteral("vocabulary"));
    m_vocabulary->setCursor(Qt::PointingHandCursor);
    QFont link = ui::Theme::font(ui::TextRole::TitleMedium);
    link.setUnderline(true);
    m_vocabulary->setFont(link);
    m_vocabulary->setStyleSheet(QStringLiteral("QPushButton { color: white; background: transparent; }"));
    m_bar->addAction(m_star);
    m_bar->addAction(m_vocabulary);
    connect(m_star, &QToolButton::clicked, this, [this] { pressStar(); });
    connect(m_vocabulary, &QPushButton::clicked, this, &AnswerSheet::openVocabulary);
    showStar();
    m_layout->addWidget(m_bar);
}

QString AnswerSheet::heading() const { return AnswerText::heading(m_question); }

// The constructor has already placed the bar, so the body lands under it; its stretch of 1 gives
// it the spare height.
void AnswerSheet::setContent(QWidget *body, QWidget *bottomBar)
{
    m_layout->addWidget(body, 1);
    if (bottomBar)
        m_layout->addWidget(bottomBar);
}

// Hides QWidget::close, which is not virtual: a call through a QWidget pointer would not come
// here.
void AnswerSheet::close() { ui::ScreenRoute::close(this); }

void AnswerSheet::showStar()
{
    m_star->setIcon(QStringLiteral("star"), m_isFavourite ? ui::Colors::favourite : ui::Colors::blueGrey);
    // Told as a chosen answer is told: the colour alone says nothing to a screen reader.
    m_star->setAccessibleDescription(m_isFavourite ? QStringLiteral("selected") : QString());
}

QCoro::Task<void> AnswerSheet::pressStar()
{
    // A favourite not opened from the favourites cannot be removed here; and one press
    // at a time: a second press while the first is answering is ignored.
    if (m_starBusy || (m_isFavourite && !m_fromFavourites))
        co_return;
    m_starBusy = true;
    QPointer<AnswerSheet> self(this);
    auto &test = state::testState();
    // Copied before the first wait, because the sheet's members may be gone and the test state may
    // have changed afterwards.
    const QString part = test.selectedPart;
    const QString headingText = heading();

    // Skipped for a question that is already a favourite, which goes straight to the removal
    // below.
    if (!m_isFavourite) {
        const QString displayTitle =
            test.actionType == core::ActionType::normalQuiz ? headingText : testDisplayTitle();
        beforeSave();
        // Kept is enough for the star: the outbox takes it to the server.
        const bool kept = co_await state::Providers::get<state::FavAnswerProvider>().keepFavourite(
            part, favouriteTitle(), displayTitle, AnswerText::textForm(m_question.quizContentID));
        // The sheet may have been deleted during the wait; touching a member before this check
        // would use freed memory.
        if (!self)
            co_return;
        // If it was not kept, the star stays unselected and the busy flag is cleared at the end,
        // so the learner can press again.
        if (kept) {
            m_isFavourite = true;
            showStar();
        }
    }
    // Between the two waits only locals and the provider are used, so self is checked just before
    // the close. The busy flag stays set, as the sheet is on its way out.
    if (m_fromFavourites) {
        auto &favourites = state::Providers::get<state::FavAnswerProvider>();
        // Whatever the removal and the refresh answer, the sheet closes after them.
        co_await favourites.keepFavouriteRemoval(part, headingText, favourites.selectedDocId);
        co_await favourites.refreshData(part);
        if (self)
            self->close();
        co_return;
    }
    m_starBusy = false;
}

void AnswerSheet::openVocabulary() { ui::ScreenRoute::open(this, new VocabAnswerScreen(vocabularyText())); }

} // namespace quintavel::screens
