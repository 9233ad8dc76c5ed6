#include "SaveOrDeleteButton.h"

#include "VocabWordDialogs.h"
#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "state/Providers.h"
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
    connect(this, &QToolButton::clicked, this, [this] {
        if (m_deletes)
            deleteWord();
        else
            saveWord();
    });
}

QCoro::Task<void> SaveOrDeleteButton::saveWord()
{
    QPointer<QWidget> context(this);
    const auto userId = co_await core::PreferencesStore::getString(core::PrefKeys::userId);
    if (!context)
        co_return;
    if (!userId) {
        VocabWordDialogs::showLoginErrDialog(context);
        co_return;
    }
    QPointer<ui::AlertDialog> progress = VocabWordDialogs::showSaveDialog(context, QStringLiteral("บันทึกคำศัพท์"));
    const QString status = firstStatus(co_await vocab().saveWordCall());
    core::debugLog(status);
    if (progress)
        progress->done(0);
    if (!context)
        co_return;
    if (status == QStringLiteral("success"))
        VocabWordDialogs::showSuccessDialog(context);
    else
        VocabWordDialogs::showFailDialog(context, status);
}

QCoro::Task<void> SaveOrDeleteButton::deleteWord()
{
    QPointer<QWidget> context(this);
    const auto userId = co_await core::PreferencesStore::getString(core::PrefKeys::userId);
    if (!context)
        co_return;
    if (!userId) {
        VocabWordDialogs::showLoginErrDialog(context);
        co_return;
    }
    QPointer<ui::AlertDialog> progress = VocabWordDialogs::showSaveDialog(context, QStringLiteral("ลบคำศัพท์"));
    const QString status = firstStatus(co_await vocab().deleteWordCall());
    if (progress)
        progress->done(0);
    if (!context)
        co_return;
    if (status == QStringLiteral("success")) {
        VocabWordDialogs::showSuccessDialog(context);
        // Not awaited: the saved-word list follows the holder and fetches again anyway.
        vocab().getSaveWord();
        vocab().notifyListeners();
    } else {
        VocabWordDialogs::showFailDialog(context, status);
    }
}

} // namespace quintavel::screens
