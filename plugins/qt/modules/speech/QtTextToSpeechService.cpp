#include "QtTextToSpeechService.h"

#include <QLocale>
#include <QMetaObject>
#include <QTextToSpeech>
#include <algorithm>

namespace quintavel::plugins {

namespace {
QTextToSpeech *makeSpeech(QObject *parent)
{
    // flite is the engine that speaks English offline on Linux; elsewhere the platform default.
    if (QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        return new QTextToSpeech(QStringLiteral("flite"), parent);
    return new QTextToSpeech(parent);
}

// Qt's flite engine crashes its synthesis thread when it is stopped or destroyed mid-word
// (the thread deletes its audio output while still using it). A speech that must end while
// speaking is muted instead, left to finish its words, and freed once it is idle.
void silenceAndRelease(QTextToSpeech *speech)
{
    speech->setVolume(0.0);
    speech->setParent(nullptr);
    QObject::connect(speech, &QTextToSpeech::stateChanged, speech, [speech](QTextToSpeech::State state) {
        if (state != QTextToSpeech::Speaking)
            speech->deleteLater();
    });
}
} // namespace

QtSpeechEngine::QtSpeechEngine(QObject *owner) : api::SpeechEngine(owner), m_speech(makeSpeech(this)) {}

QtSpeechEngine::~QtSpeechEngine()
{
    if (m_speech->state() == QTextToSpeech::Speaking)
        silenceAndRelease(m_speech);
}

double QtSpeechEngine::engineVolume(double volume) { return std::clamp(volume, 0.0, 1.0); }

// Qt's pitch and rate are -1..1 around 0 = normal.
double QtSpeechEngine::enginePitch(double pitch) { return std::clamp(pitch - 1.0, -1.0, 1.0); }
double QtSpeechEngine::engineRate(double rate) { return std::clamp((rate - 0.5) * 2.0, -1.0, 1.0); }

void QtSpeechEngine::finishLater(Done done)
{
    if (!done)
        return;
    // Queued on this handle: never inside the request, never after the handle is gone.
    QMetaObject::invokeMethod(this, [done = std::move(done)] { done(); }, Qt::QueuedConnection);
}

void QtSpeechEngine::setVolume(double volume, Done done)
{
    m_speech->setVolume(engineVolume(volume));
    finishLater(std::move(done));
}

void QtSpeechEngine::setPitch(double pitch, Done done)
{
    m_speech->setPitch(enginePitch(pitch));
    finishLater(std::move(done));
}

void QtSpeechEngine::setSpeechRate(double rate, Done done)
{
    m_speech->setRate(engineRate(rate));
    finishLater(std::move(done));
}

void QtSpeechEngine::setLanguage(const QString &language, Done done)
{
    const QLocale wanted(QString(language).replace(QLatin1Char('-'), QLatin1Char('_')));
    const auto locales = m_speech->availableLocales();
    // An engine without the language keeps its current one.
    if (locales.contains(wanted))
        m_speech->setLocale(wanted);
    finishLater(std::move(done));
}

void QtSpeechEngine::speak(const QString &text, Done done)
{
    m_speech->say(text);
    finishLater(std::move(done));
}

void QtSpeechEngine::stop()
{
    if (m_speech->state() != QTextToSpeech::Speaking)
        return;
    // Later requests go to a fresh engine with this handle's settings.
    QTextToSpeech *fresh = makeSpeech(this);
    fresh->setVolume(m_speech->volume());
    fresh->setPitch(m_speech->pitch());
    fresh->setRate(m_speech->rate());
    if (fresh->locale() != m_speech->locale())
        fresh->setLocale(m_speech->locale());
    silenceAndRelease(m_speech);
    m_speech = fresh;
}

api::SpeechEngine *QtTextToSpeechService::createEngine(QObject *owner) { return new QtSpeechEngine(owner); }

} // namespace quintavel::plugins
