#include "core/PreferencesFile.h"

#include "core/DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace quintavel::core {

std::optional<PreferencesFile::Values> PreferencesFile::parse(const QByteArray &content, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                  : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    Values values;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString()) {
            if (error)
                *error = QStringLiteral("the value of %1 is not text").arg(it.key());
            return std::nullopt;
        }
        values.insert(it.key(), it.value().toString());
    }
    return values;
}

QByteArray PreferencesFile::serialize(const Values &values)
{
    QJsonObject object;
    for (auto it = values.begin(); it != values.end(); ++it)
        object.insert(it.key(), it.value());
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

PreferencesFile::Values PreferencesFile::read() const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    QString error;
    std::optional<Values> values;
    if (file.open(QIODevice::ReadOnly))
        values = parse(file.readAll(), &error);
    else
        error = file.errorString();
    if (values)
        return *values;
    // Only an outside hand can leave such a file (our writes are whole): keep it for
    // the learner or a maintainer rather than overwrite it with the next write.
    const QString aside = m_path + QStringLiteral(".unreadable");
    QFile::remove(aside);
    QFile::rename(m_path, aside);
    debugLog(QStringLiteral("Preferences file unreadable, starting empty: ") + error);
    return {};
}

bool PreferencesFile::write(const Values &values) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes a temporary file in the same folder and, on commit, flushes it
    // to disk and renames it over the store; it never writes the store in place.
    QSaveFile file(m_path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        debugLog(QStringLiteral("Preferences file not written: ") + file.errorString());
        return false;
    }
    file.write(serialize(values));
    if (!file.commit()) {
        debugLog(QStringLiteral("Preferences file not written: ") + file.errorString());
        return false;
    }
    return true;
}

} // namespace quintavel::core
