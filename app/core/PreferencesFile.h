#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace quintavel::core {

// The file that holds the plain keys of the preferences store: one JSON object of text
// values. Every write replaces the whole file atomically (a temporary file beside it,
// flushed to disk, then renamed over it), so a program killed at any moment leaves the
// previous store or the new one, never a truncated mixture.
class PreferencesFile {
public:
    using Values = QMap<QString, QString>;

    explicit PreferencesFile(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }

    // The stored values. A missing file is an empty store. A file that cannot be read
    // or is not a JSON object of texts also reads as empty, with one log line, and is
    // kept aside as <file>.unreadable so the next write does not destroy it.
    Values read() const;
    // Replaces the store with `values`; false (with one log line) when it could not be
    // written, in which case the previous store is left as it was.
    bool write(const Values &values) const;

    // The values held in file content; no value (with `error` set) when it is not a
    // JSON object whose values are all texts.
    static std::optional<Values> parse(const QByteArray &content, QString *error = nullptr);
    static QByteArray serialize(const Values &values);

private:
    QString m_path;
};

} // namespace quintavel::core
