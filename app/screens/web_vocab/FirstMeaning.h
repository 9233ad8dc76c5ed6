#pragma once

#include "core/models/VocabMeaningModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

namespace quintavel::screens {

// Fetches the first meaning of a word for a quiz label. Only the latest request
// answers, and only while the owner lives; an unknown word or a failed request
// answers with no meaning.
class FirstMeaning : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void fetch(const QString &word);
    QString word() const { return m_word; }

signals:
    void arrived(const std::optional<quintavel::core::VocabMeaningModel> &meaning);

private:
    QCoro::Task<void> run(QString word, quint64 ticket);

    QString m_word;
    quint64 m_ticket = 0;
};

} // namespace quintavel::screens
