#include "MeaningSpeakBtn.h"

#include "core/Environment.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/TextToSpeech.h"
#include "ui/Theme.h"

namespace quintavel::screens {

MeaningSpeakBtn::MeaningSpeakBtn(const QString &word, QWidget *parent)
    : ui::RoundIconButton(QStringLiteral("volume-high"), QStringLiteral("speak"), QStringLiteral("MeaningSpeakBtn"),
                          ui::Colors::primary, parent, 28),
      m_word(word)
{
    if (auto *speech = core::Environment::service<api::TextToSpeech>(api::services::kTextToSpeech))
        m_engine = speech->createEngine(this);
    connect(this, &QToolButton::clicked, this, &MeaningSpeakBtn::speak);
}

void MeaningSpeakBtn::speak()
{
    if (!m_engine)
        return;
    QPointer<api::SpeechEngine> engine = m_engine;
    // The voice settings go one after another, each once the previous one is done; the
    // word is spoken meanwhile, so the engine receives volume, the word, pitch, rate,
    // language. Volume 10.0 lies beyond the engine's 0..1 scale, which it clamps: it
    // means full volume.
    engine->setVolume(10.0, [engine] {
        if (!engine)
            return;
        engine->setPitch(1.0, [engine] {
            if (!engine)
                return;
            engine->setSpeechRate(0.55, [engine] {
                if (engine)
                    engine->setLanguage(QStringLiteral("en-US"), {});
            });
        });
    });
    engine->speak(m_word, {});
}

} // namespace quintavel::screens
