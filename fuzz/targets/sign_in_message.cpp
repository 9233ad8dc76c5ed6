// A message from the sign-in room, and the QR code content the phone reads back.
#include "FuzzTarget.h"

#include "services/login/QR.h"
#include "services/login/SignInMessage.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(sign_in_message)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const auto message = services::SignInMessage::read(text);
    FUZZ_CHECK((message.kind == services::SignInMessage::Kind::malformed) == !message.error.isEmpty());
    if (const auto qr = services::QR::fromJsonText(text))
        FUZZ_CHECK(services::QR::fromJsonText(qr->toJsonText())->qrcode == qr->qrcode);
}
