// Time texts: an audio position from the snapshot, and the clock text made from it.
#include "FuzzTarget.h"

#include "core/TimeText.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(time_texts)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QString error;
    const auto duration = core::parseDuration(text, &error);
    FUZZ_CHECK(duration.has_value() == error.isEmpty());
    if (duration)
        core::timeDurationToString(*duration);
}
