#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace quintavel::api {

// One handle on the platform's speech engine. Every request finishes asynchronously:
// `done` runs later on the UI thread, never inside the call, and never after the
// handle is gone. Values are the app's own scale; the engine maps them to its range:
// volume 0..1 (more is full volume), pitch 1.0 normal (0.5..2.0), rate 0.5 normal
// (0 slowest, 1 fastest), language a BCP 47 tag such as "en-US".
class SpeechEngine : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void()>;
    using QObject::QObject;

    virtual void setVolume(double volume, Done done) = 0;
    virtual void setPitch(double pitch, Done done) = 0;
    virtual void setSpeechRate(double rate, Done done) = 0;
    virtual void setLanguage(const QString &language, Done done) = 0;
    // Finishes once the engine has accepted the text, not when it has been spoken.
    virtual void speak(const QString &text, Done done) = 0;
    virtual void stop() = 0;
};

// The text-to-speech service: makes independent engine handles.
class TextToSpeech : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The handle belongs to `owner` and goes with it.
    virtual SpeechEngine *createEngine(QObject *owner) = 0;
};

} // namespace quintavel::api
