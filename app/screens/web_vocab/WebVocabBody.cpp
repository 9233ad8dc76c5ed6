/*
 * Stacks one card per title and turns a tap into a new screen. A card's position in the title list
 * is the only link between the two: the constructor captures it, open() checks the stored user id,
 * and entryScreen() maps it to a screen. The id is read at each tap, so signing in or out takes
 * effect on the next one.
 */
#include "WebVocabBody.h"

#include "SaveWordScreen.h"
#include "VocabTitle.h"
#include "screens/review/VocabReviewScreen.h"
#include "core/PreferencesStore.h"
#include "screens/common/CheckUserService.h"
#include "ui/CardButton.h"
#include "ui/Navigator.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace quintavel::screens {

WebVocabBody::WebVocabBody(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("WebVocabBody"));
    QVBoxLayout *column = ui::scrollColumn(this);
    column->setSpacing(ui::Spacing::m);
    // The order here must match the cases of entryScreen(): the Oxford title has index 2, and case
    // 2 builds the Oxford catalogue. A title added at the end without its own case would open the
    // review screen through `default`.
    const QStringList titles{yourVocab, toeicVocab, oxfordVocab, review};
    for (int i = 0; i < titles.size(); ++i) {
        auto *card = new ui::CardButton(titles.at(i));
        card->setObjectName(QStringLiteral("vocabEntry"));
        card->setMinimumHeight(entryHeight);
        auto *title = ui::Theme::apply(new QLabel(titles.at(i), card), ui::TextRole::TitleLarge);
        title->setObjectName(QStringLiteral("vocabEntryTitle"));
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        card->contentLayout()->addWidget(title);
        connect(card, &QAbstractButton::clicked, this, [this, i] { open(i); });
        column->addWidget(card);
        m_entries << card;
    }
    column->addStretch(1);
}

QWidget *WebVocabBody::entryScreen(int index)
{
    switch (index) {
    case 0:
        return new SaveWordScreen;
    case 1:
        return new VocabTitle(services::Endpoint::toeicVocab, toeicVocab);
    case 2:
        return new VocabTitle(services::Endpoint::oxfordVocab, oxfordVocab);
    default:
        return new VocabReviewScreen;
    }
}

QCoro::Task<void> WebVocabBody::open(int index)
{
    // The read below suspends, and the widget can be destroyed before it resumes, so the guard is
    // tested before the widget is used again.
    QPointer<WebVocabBody> self(this);
    const std::optional<QString> userId = co_await core::PreferencesStore::getString(core::PrefKeys::userId);
    if (!self)
        co_return;
    if (!userId) {
        co_await CheckUserService::showLoginDialog(self, CheckUserService::kNotSignedIn);
        co_return;
    }
    if (!CheckUserService::isSignedIn(userId))
        co_return;
    if (auto *navigator = ui::Navigator::of(self))
        navigator->push(entryScreen(index));
}

} // namespace quintavel::screens
