/*
 * Saves or deletes the word held by VocabMeaningProvider, with dialogs for progress and outcome.
 * The role is fixed at construction, and saveOrDelete() runs as a coroutine: it looks up the user
 * id, sends the change, then reports it as failed, delivered or waiting. The button can be
 * destroyed during either wait, so its guard is checked again after each one.
 */
#include "SaveOrDeleteButton.h"

#include "VocabWordDialogs.h"
#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "screens/common/QueuedWriteNotice.h"
#include "state/Providers.h"
#include "state/ReviewDeck.h"
#include "state/VocabMeaningProvider.h"
#include "ui/AlertDialog.h"
#include "ui/Theme.h"

#include <QPointer>

namespace quintavel::screens {

namespace {

state::VocabMeaningProvider &vocab() { return state::Providers::get<state::VocabMeaningProvider>(); }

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
    // Copied because it is read after the second wait, before the button is known to be still
    // there.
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
    const state::Outbox::Sent sent = co_await vocab().keepWordChange(deletes);
    if (!deletes)
        core::debugLog(sent.outcome == state::Outbox::Outcome::delivered ? QStringLiteral("success") : sent.problem);
    // Closed before the check on the button, so the progress dialog does not stay open when the
    // button is gone.
    if (progress)
        progress->done(0);
    if (!context)
        co_return;
    // No outcome at all counts as failure like a refusal, which also makes the dereference of
    // sent.outcome below valid.
    if (!sent.outcome || *sent.outcome == state::Outbox::Outcome::refused) {
        VocabWordDialogs::showFailDialog(context, sent.problem);
        co_return;
    }
    // Kept and waiting: it goes by itself, and says so calmly.
    const bool arrived = *sent.outcome == state::Outbox::Outcome::delivered;
    if (arrived)
        VocabWordDialogs::showSuccessDialog(context);
    else
        QueuedWriteNotice::show(context);
    if (!deletes) // a saved word is a review card from now on
        state::Providers::get<state::ReviewDeck>().addWords({vocab().word}, core::review::CardSource::savedWord);
    // A delete still waiting skips this, so the saved-word list is refetched here only after a
    // delivered delete.
    if (deletes && arrived) {
        // Not awaited: the saved-word list follows the holder and fetches again anyway.
        vocab().getSaveWord();
        vocab().notifyListeners();
    }
}

} // namespace quintavel::screens
