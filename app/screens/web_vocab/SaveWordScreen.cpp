/*
 * Fills the page from VocabMeaningProvider's saved words through a FutureView. refresh() hands the
 * view a new fetch, first from the constructor and then on the provider's changed signal; the
 * result is turned into a load-failed line or a word list page. That page's callback reads the
 * stored user id and opens the matching web page.
 */
#include "SaveWordScreen.h"

#include "WordListBottomBar.h"
#include "WordListDetailTwo.h"
#include "core/PreferencesStore.h"
#include "core/Settings.h"
#include "services/browser/UrlLauncher.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"
#include "ui/FutureView.h"
#include "ui/LoadFailedLine.h"
#include "ui/TopBar.h"

#include <QUrl>

namespace quintavel::screens {

SaveWordScreen::SaveWordScreen(QWidget *parent)
    : ui::PlainScreen(QStringLiteral("คำศัพท์ที่บันทึกไว้"), nullptr, parent), m_words(new ui::FutureView)
{
    setObjectName(QStringLiteral("SaveWordScreen"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    setBody(m_words);
    connect(&state::Providers::get<state::VocabMeaningProvider>(), &state::VocabMeaningProvider::changed, this,
            &SaveWordScreen::refresh);
    // The signal reports later changes, not the present state, so the first fetch is started by
    // hand once the body is in place.
    refresh();
}

void SaveWordScreen::refresh()
{
    m_words->watch(state::Providers::get<state::VocabMeaningProvider>().fetchSaveWords(),
                   [](core::Fetched<QList<core::VocabList>> fetched) -> QWidget * {
                       if (fetched.failedEmpty())
                           return ui::loadFailedLine();
                       // Saved words belong to no catalogue entry, so a title model is put
                       // together here with nothing but its third field filled.
                       const core::VocabTitleModel list{QString(), QString(), WordListDetailTwo::savedWordsTitle};
                       return wordListPage(list, fetched.items, true, [] { openPdf(); });
                   });
}

// An id of "a/b" gives an address ending in /saveword/a%2Fb. The encoded bytes are plain ASCII, so
// fromLatin1 loses nothing.
QString SaveWordScreen::savedWordsPage(const QString &userId)
{
    // The id is one path segment: encoded, it cannot reach another page of the site.
    return core::Settings::current().webSiteAddress + QStringLiteral("/saveword/")
           + QString::fromLatin1(QUrl::toPercentEncoding(userId));
}

// Static, so the coroutine holds no pointer to the screen and may finish after the screen is gone.
// Without a stored id nothing opens.
QCoro::Task<void> SaveWordScreen::openPdf()
{
    const std::optional<QString> userId = co_await core::PreferencesStore::getString(core::PrefKeys::userId);
    if (userId)
        services::UrlLauncher::launch(savedWordsPage(*userId));
}

} // namespace quintavel::screens
