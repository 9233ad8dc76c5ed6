#include "SaveOrDeleteButton.h"

#include "VocabWordDialogs.h"
#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "state/Providers.h"
#include "state/ReviewDeck.h"
#include "state/VocabMeaningProvider.h"
#include "ui/AlertDialog.h"
#include "ui/Theme.h"

#include <QPointer>

namespace quintavel::screens {

namespace {

state::VocabMeaningProvider &vocab() { return state::Providers::get<state::VocabMeaningProvider>(); }

// The first status of a reply; a reply without any (a failed request) has none.
QString firstStatus(const QList<core::VocabSaveWordStatus> &statuses)
{
    return statuses.isEmpty() ? QString() : statuses.first().status;
}

} // namespace

SaveOrDeleteButton::SaveOrDeleteButton(QWidget *parent)
    : ui::RoundIconButton(vocab().isSavedWord ? QStringLiteral("delete") : QStringLiteral("content-save"),
                          vocab().isSavedWord ? QStringLiteral("delete") : QStringLiteral("save"),
                          vocab().isSavedWord ? QStringLiteral("MeaningDeleteBtn") : QStringLiteral("MeaningSaveBtn"),
                          ui::Colors::primary, parent, 28),
      m_deletes(vocab().isSavedWord)
{
    connect(this, &QToolButton::clicked, this, [this] { saveOrDelete(); });
}

QCoro::Task<void> SaveOrDeleteButton::saveOrDelete()
{
    QPointer<QWidget> context(this);
    const bool deletes = m_deletes;
    const auto userId = co_await core::PreferencesStore::getString(core::PrefKeys::userId);
    if (!context)
        co_return;
    if (!userId) {
        VocabWordDialogs::showLoginErrDialog(context);
        co_return;
    }
    QPointer<ui::AlertDialog> progress = VocabWordDialogs::showSaveDialog(
        context, deletes ? QStringLiteral("ลบคำศัพท์") : QStringLiteral("บันทึกคำศัพท์"));
    QList<core::VocabSaveWordStatus> reply;
    if (deletes)
        reply = co_await vocab().deleteWordCall();
    else
        reply = co_await vocab().saveWordCall();
    const QString status = firstStatus(reply);
    if (!deletes)
        core::debugLog(status);
    if (progress)
        progress->done(0);
    if (!context)
        co_return;
    if (status != QStringLiteral("success")) {
        VocabWordDialogs::showFailDialog(context, status);
        co_return;
    }
    VocabWordDialogs::showSuccessDialog(context);
    if (!deletes) // a saved word is a review card from now on
        state::Providers::get<state::ReviewDeck>().addWords({vocab().word}, core::review::CardSource::savedWord);
    if (deletes) {
        // Not awaited: the saved-word list follows the holder and fetches again anyway.
        vocab().getSaveWord();
        vocab().notifyListeners();
    }
}

} // namespace quintavel::screens
