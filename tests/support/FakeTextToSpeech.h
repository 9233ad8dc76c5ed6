#pragma once

#include "quintavel/api/TextToSpeech.h"

#include <QList>
#include <QPointer>
#include <QVariant>

namespace quintavel::testing {

// Records every request its engine handles receive, in the order they arrive; each
// request finishes on the next turn of the event loop, as a real engine would.
class FakeTextToSpeech : public api::TextToSpeech {
    Q_OBJECT
public:
    struct Request {
        int engine; // which handle, in creation order from 0
        QString name; // "volume", "pitch", "rate", "language", "speak", "stop"
        QVariant value;
        bool operator==(const Request &) const = default;
    };

    using api::TextToSpeech::TextToSpeech;
    api::SpeechEngine *createEngine(QObject *owner) override;

    QList<Request> requests() const { return m_requests; }
    QStringList requestNames() const;
    int enginesCreated() const { return m_created; }
    void clear() { m_requests.clear(); }

private:
    friend class FakeSpeechEngine;
    QList<Request> m_requests;
    int m_created = 0;
};

class FakeSpeechEngine : public api::SpeechEngine {
    Q_OBJECT
public:
    FakeSpeechEngine(FakeTextToSpeech *service, int index, QObject *owner);

    void setVolume(double volume, Done done) override { record("volume", volume, std::move(done)); }
    void setPitch(double pitch, Done done) override { record("pitch", pitch, std::move(done)); }
    void setSpeechRate(double rate, Done done) override { record("rate", rate, std::move(done)); }
    void setLanguage(const QString &language, Done done) override { record("language", language, std::move(done)); }
    void speak(const QString &text, Done done) override { record("speak", text, std::move(done)); }
    void stop() override { record("stop", {}, {}); }

private:
    void record(const QString &name, const QVariant &value, Done done);

    QPointer<FakeTextToSpeech> m_service;
    int m_index;
};

} // namespace quintavel::testing
