// The preferences file and the stored test snapshot in it, as a resumed test reads
// them; a snapshot that reads must write back to the same record.
#include "FuzzTarget.h"

#include "core/PreferencesFile.h"
#include "core/PreferencesStore.h"
#include "core/StoredTestCache.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(test_snapshot)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // The input as the stored snapshot text itself, and as a whole preferences file.
    std::vector<QString> snapshots{QString::fromUtf8(bytes)};
    if (const auto values = core::PreferencesFile::parse(bytes)) {
        FUZZ_CHECK(core::PreferencesFile::parse(core::PreferencesFile::serialize(*values)) == values);
        if (values->contains(core::PrefKeys::testCache))
            snapshots.push_back(values->value(core::PrefKeys::testCache));
    }
    for (const QString &text : snapshots) {
        QString error;
        const auto cache = core::readStoredTestCache(text, &error);
        if (!cache)
            continue;
        const auto again = core::readStoredTestCache(QString::fromStdString(cache->toJson().dump()));
        FUZZ_CHECK(again == cache);
    }
}
