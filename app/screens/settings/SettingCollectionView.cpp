/*
 * Builds a scrolling column of cards from one static list of entries and carries out the action of
 * the card that is tapped. A card hands its list position to run(), which either opens an address
 * or starts one of the dialog coroutines. The sign-out path counts the waiting writes, asks for
 * confirmation if there are some, and ends in logout(); the account dialog ends there too. These
 * coroutines are static and get the widget as context, which they watch through a QPointer because
 * it may be destroyed while they wait.
 */
#include "screens/settings/SettingCollectionView.h"

#include "core/Settings.h"
#include "core/SignOut.h"
#include "core/Version.h"
#include "screens/common/HomeNavigation.h"
#include "services/browser/UrlLauncher.h"
#include "state/Outbox.h"
#include "ui/AlertDialog.h"
#include "ui/CardButton.h"
#include "ui/Icon.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {
// The values are positions in the list of entries(), so both must keep the same order: chat is 1
// and the second entry is the chat. Logout, at 6, has no enumerator because run() recognises it by
// the list's size. An entry inserted just before Logout would take 6 and fall into the default
// branch until it gets a case here.
enum EntryIndex { setting, chat, tutorial, termsOfUse, privacyPolicy, deleteAccount };
} // namespace

const QList<SettingCollectionView::Entry> &SettingCollectionView::entries()
{
    // Built once, on the first call, and shared afterwards, so the references that callers take
    // into it stay valid for the life of the program.
    static const QList<Entry> list{
        {QStringLiteral("Setting"), QStringLiteral("cog")},
        {QStringLiteral("แชทกับเรา"), QStringLiteral("chat")},
        {QStringLiteral("สอนใช้งาน"), QStringLiteral("tooltip-question-outline")},
        {QStringLiteral("Term of Use"), QStringLiteral("check-decagram")},
        {QStringLiteral("Privacy Policy"), QStringLiteral("vpn")},
        {QStringLiteral("ลบ Account"), QStringLiteral("account")},
        {QStringLiteral("Logout"), QStringLiteral("logout")},
    };
    return list;
}

SettingCollectionView::SettingCollectionView(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("settingCollectionView"));
    QVBoxLayout *column = ui::scrollColumn(this);
    for (int i = 0; i < entries().size(); ++i) {
        const Entry &entry = entries()[i];
        auto *card = new ui::CardButton(entry.label);
        card->setObjectName(QStringLiteral("settingEntry%1").arg(i));
        auto *row = new QHBoxLayout;
        row->setSpacing(ui::Spacing::m);
        row->addWidget(new ui::IconLabel(entry.icon, ui::Colors::primary, 28, card));
        auto *label = ui::Theme::apply(new QLabel(entry.label, card), ui::TextRole::BodyMedium);
        label->setWordWrap(true);
        row->addWidget(label, 1);
        card->contentLayout()->addLayout(row);
        // The index is captured by value, since the loop variable is gone by the time a card is
        // clicked.
        connect(card, &ui::CardButton::clicked, this, [this, i] { run(i); });
        column->addWidget(card);
        m_cards << card;
    }
    // The stretch takes up the spare height, which keeps the cards at the top and pushes the
    // version line to the bottom when the list is shorter than the view.
    column->addStretch(1);
    // The version the learner quotes when asking for help (also `quintavel --version`).
    auto *version = ui::Theme::apply(new QLabel(QStringLiteral("เวอร์ชัน %1").arg(core::programVersion())),
                                     ui::TextRole::BodyMedium);
    version->setObjectName(QStringLiteral("programVersion"));
    version->setAlignment(Qt::AlignCenter);
    column->addWidget(version);
}

// Expects a position in entries(). The last one is tested before the switch: with seven entries, 6
// goes to sign-out and 0 to 5 reach the cases. An index without a case does nothing.
void SettingCollectionView::run(int index)
{
    const core::Settings &settings = core::Settings::current();
    // Sign-out is whatever entry comes last.
    if (index == entries().size() - 1) {
        // The returned task is dropped here; a QCoro task starts at once and runs on without its
        // handle, so the click handler doesn't wait for the dialog.
        confirmLogout(this);
        return;
    }
    switch (index) {
    case chat:
        services::UrlLauncher::launch(settings.chatLinks.settingsContact);
        break;
    case tutorial:
        // There is no tutorial page yet: the empty address only leaves its log line.
        services::UrlLauncher::launch(QString());
        break;
    case termsOfUse:
        services::UrlLauncher::launch(settings.termsPage);
        break;
    case privacyPolicy:
        services::UrlLauncher::launch(settings.privacyPage);
        break;
    case deleteAccount:
        _showAccountDeleteDialog(this);
        break;
    case setting:
    default:
        break;
    }
}

QCoro::Task<void> SettingCollectionView::logout(QWidget *context)
{
    // Only the navigation at the end depends on the widget. If it is destroyed during the waits,
    // the keys are still removed and the outbox still follows, but no page is replaced.
    QPointer<QWidget> guard(context);
    // Awaited first, so that the outbox looks for its learner only after the user keys are gone.
    co_await core::SignOut::removeUserKeys();
    // The writes still waiting stay in the learner's own file, for their next sign-in.
    co_await state::outbox().followLearner();
    if (guard)
        replaceStackWithHome(guard);
}

QCoro::Task<void> SettingCollectionView::confirmLogout(QWidget *context)
{
    QPointer<QWidget> guard(context);
    // Awaited before the count is read, so that pendingCount() is taken from an outbox that has
    // caught up with the current learner.
    co_await state::outbox().followLearner();
    const int waiting = state::outbox().pendingCount();
    if (!guard)
        co_return;
    // With nothing waiting the dialog is skipped and sign-out follows without a question.
    if (waiting > 0) {
        auto *dialog = new ui::AlertDialog(
            context, QString::fromUtf8(pendingTitle),
            ui::AlertDialog::contentText(QStringLiteral("มี %1 รายการที่ยังไม่ได้ส่ง จะเก็บไว้ในเครื่องนี้"
                                                        " และส่งเมื่อคุณเข้าสู่ระบบอีกครั้ง")
                                             .arg(waiting)),
            false);
        dialog->setObjectName(QStringLiteral("pendingSignOutDialog"));
        // addAction returns the number that exec() gives back when this button is pressed, so the
        // comparison below doesn't depend on the order of the buttons.
        const int signOut = dialog->addAction(QStringLiteral("ออกจากระบบ"), {}, ui::AlertDialog::ActionStyle::Bold);
        dialog->addAction(QStringLiteral("ยกเลิก"));
        const int pressed = co_await dialog->exec();
        // Any result but the sign-out button counts as a cancel. The guard is tested again because
        // the widget may have gone while the dialog was open.
        if (pressed != signOut || !guard)
            co_return;
    }
    co_await logout(guard);
}

QCoro::Task<void> SettingCollectionView::_showAccountDeleteDialog(QWidget *context)
{
    QPointer<QWidget> guard(context);
    auto *dialog = new ui::AlertDialog(
        context, QStringLiteral("ต้องการลบ Account"),
        ui::AlertDialog::contentText(QStringLiteral(
            "กดปุ่มลบเพื่อลบบัญชี ระบบจะทำการบันทึกคำศัพท์ไว้ 30 วัน หลังจาก 30 วันระบบจะทำการลบถาวร")),
        false);
    dialog->setObjectName(QStringLiteral("accountDeleteDialog"));
    const int remove = dialog->addAction(QStringLiteral("ลบบัญชี"), {}, ui::AlertDialog::ActionStyle::Bold);
    dialog->addAction(QStringLiteral("ยกเลิก"));
    const int pressed = co_await dialog->exec();
    // Cancelling, or losing the widget while the dialog is open, leaves the learner signed in.
    if (pressed == remove && guard)
        co_await logout(guard);
}

} // namespace quintavel::screens
