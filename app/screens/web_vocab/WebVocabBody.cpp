#include "WebVocabBody.h"

#include "SaveWordScreen.h"
#include "VocabTitle.h"
#include "core/PreferencesStore.h"
#include "screens/common/CheckUserService.h"
#include "ui/HomeCollectionView.h"
#include "ui/Navigator.h"
#include "ui/Theme.h"

#include <QPointer>
#include <QVBoxLayout>

namespace quintavel::screens {

WebVocabBody::WebVocabBody(QWidget *parent)
    : QWidget(parent),
      m_entries(new ui::HomeCollectionView({yourVocab, toeicVocab, oxfordVocab}, QStringLiteral("translate"),
                                           ui::Colors::primary, [this](int index) { open(index); }, this))
{
    setObjectName(QStringLiteral("WebVocabBody"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, ui::Spacing::l, 0, 0);
    layout->addWidget(m_entries);
}

QWidget *WebVocabBody::entryScreen(int index)
{
    switch (index) {
    case 0:
        return new SaveWordScreen;
    case 1:
        return new VocabTitle(services::Endpoint::toeicVocab, toeicVocab);
    default:
        return new VocabTitle(services::Endpoint::oxfordVocab, oxfordVocab);
    }
}

QCoro::Task<void> WebVocabBody::open(int index)
{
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
