/*
 * Engines append their requests to one list in the service that made them, so the order across
 * engines is kept.
 */
#include "FakeTextToSpeech.h"

#include <QMetaObject>

namespace quintavel::testing {

api::SpeechEngine *FakeTextToSpeech::createEngine(QObject *owner)
{
    return new FakeSpeechEngine(this, m_created++, owner);
}

QStringList FakeTextToSpeech::requestNames() const
{
    QStringList names;
    for (const auto &request : m_requests)
        names << request.name;
    return names;
}

FakeSpeechEngine::FakeSpeechEngine(FakeTextToSpeech *service, int index, QObject *owner)
    : api::SpeechEngine(owner), m_service(service), m_index(index)
{
}

void FakeSpeechEngine::record(const QString &name, const QVariant &value, Done done)
{
    // Null once the service is gone; `done` still runs then.
    if (m_service)
        m_service->m_requests.append({m_index, name, value});
    // Bound to this engine: destroying it before the event loop turns drops the callback.
    if (done)
        QMetaObject::invokeMethod(this, [done = std::move(done)] { done(); }, Qt::QueuedConnection);
}

} // namespace quintavel::testing
