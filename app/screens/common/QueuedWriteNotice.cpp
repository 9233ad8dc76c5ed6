/*
 * Shows the queued-write message in the message bar, with an action that tells the shared outbox
 * to send.
 */
#include "screens/common/QueuedWriteNotice.h"

#include "state/Outbox.h"
#include "ui/MessageBar.h"

namespace quintavel::screens {

void QueuedWriteNotice::show(QWidget *context)
{
    ui::MessageBar::show(context, QString::fromUtf8(text), QString::fromUtf8(sendNowText),
                         [] { state::outbox().sendNow(); });
}

} // namespace quintavel::screens
