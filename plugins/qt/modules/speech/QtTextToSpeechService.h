#pragma once

#include "quintavel/api/TextToSpeech.h"

#include <QPointer>

class QTextToSpeech;

namespace quintavel::plugins {

// A speech engine handle on QtTextToSpeech (flite on Linux, SAPI/WinRT on Windows).
class QtSpeechEngine : public api::SpeechEngine {
    Q_OBJECT
public:
    explicit QtSpeechEngine(QObject *owner);
    ~QtSpeechEngine() override;

    void setVolume(double volume, Done done) override;
    void setPitch(double pitch, Done done) override;
    void setSpeechRate(double rate, Done done) override;
    void setLanguage(const QString &language, Done done) override;
    void speak(const QString &text, Done done) override;
    void stop() override;

    // The engine's own values for the app's scale (see api::SpeechEngine).
    static double engineVolume(double volume);
    static double enginePitch(double pitch);
    static double engineRate(double rate);

private:
    void finishLater(Done done);

    QTextToSpeech *m_speech = nullptr;
};

class QtTextToSpeechService : public api::TextToSpeech {
    Q_OBJECT
public:
    using api::TextToSpeech::TextToSpeech;
    api::SpeechEngine *createEngine(QObject *owner) override;
};

} // namespace quintavel::plugins
