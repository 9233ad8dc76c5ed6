// The deployment settings file.
#include "FuzzTarget.h"

#include "core/Settings.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(settings_file)
{
    QString error;
    const auto settings = core::Settings::fromJsonText(QByteArray(reinterpret_cast<const char *>(data), int(size)), error);
    // Settings and an error text exclude each other: a failed read must say why, a good one leaves
    // error empty.
    FUZZ_CHECK(settings.has_value() == error.isEmpty());
    if (settings)
        settings->webSocketAddress();
}
