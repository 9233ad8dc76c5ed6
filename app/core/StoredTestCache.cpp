/*
 * Parses stored snapshot text without exceptions: the false argument makes parse return a
 * discarded value, which becomes an empty result.
 */
#include "core/StoredTestCache.h"

namespace quintavel::core {

std::optional<TestCache> readStoredTestCache(const QString &text, QString *error)
{
    const auto parsed = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
    if (parsed.is_discarded()) {
        if (error)
            *error = QStringLiteral("not valid JSON");
        return std::nullopt;
    }
    return TestCache::fromJson(parsed, error);
}

} // namespace quintavel::core
