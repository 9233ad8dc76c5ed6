// The speech plug-in as the host registers it: found by name, independent handles,
// requests that always finish later and never after their handle is gone, and speech
// ended mid-word that is muted and finishes its words before it is freed.
#include "Eventually.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/api/TextToSpeech.h"
#include "quintavel/plugins/Plugins.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTextToSpeech>
#include <gtest/gtest.h>

using namespace quintavel;

namespace {

// Gives a test its own registry, registers the plug-in there and looks the service up by name. The
// test owns what `get` returned, so TearDown deletes it while the registry member still exists;
// after a failed lookup the pointer is null and the delete does nothing.
struct SpeechPlugin : ::testing::Test {
    api::ServiceRegistry registry;
    api::TextToSpeech *service = nullptr;

    void SetUp() override
    {
        api::PluginRegistrar registrar(QStringLiteral("TextToSpeechPlugin"), &registry);
        plugins::registerTextToSpeech(registrar);
        service = registry.get<api::TextToSpeech>(QString::fromLatin1(api::services::kTextToSpeech));
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // `service` unchecked.
        ASSERT_NE(service, nullptr);
    }
    void TearDown() override { delete service; }
};

TEST_F(SpeechPlugin, RequestsFinishLaterInTheOrderTheyWereMade)
{
    QObject owner;
    auto *engine = service->createEngine(&owner);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->parent(), &owner);

    QStringList finished;
    engine->setVolume(10.0, [&] { finished << "volume"; });
    engine->speak(QStringLiteral("desk"), [&] { finished << "speak"; });
    engine->setPitch(1.0, [&] { finished << "pitch"; });
    engine->setSpeechRate(0.55, [&] { finished << "rate"; });
    engine->setLanguage(QStringLiteral("en-US"), [&] { finished << "language"; });
    // No event loop has run since the first request, so an entry in the list here could have come
    // only from inside one of the calls.
    EXPECT_TRUE(finished.isEmpty()) << "a request finished inside its call";
    EXPECT_EVENTUALLY_EQ(finished, (QStringList{"volume", "speak", "pitch", "rate", "language"}));
    engine->stop();
}

TEST_F(SpeechPlugin, HandlesAreIndependentAndGoWithTheirOwner)
{
    auto *owner = new QObject;
    QObject other;
    auto *first = service->createEngine(owner);
    auto *second = service->createEngine(&other);
    EXPECT_NE(first, second);

    bool called = false;
    first->setVolume(0.5, [&] { called = true; });
    // The QPointer turns null by itself when the handle is destroyed, and so shows that the handle
    // went with its parent.
    QPointer<api::SpeechEngine> gone(first);
    // The owner goes before the event loop has run, so the volume request is still waiting for its
    // callback.
    delete owner;
    EXPECT_TRUE(gone.isNull());
    bool secondDone = false;
    second->setPitch(1.0, [&] { secondDone = true; });
    // Waiting on a later request of the other handle gives the event loop the turns in which the
    // first callback would have arrived; the extra pass below adds one more.
    EXPECT_EVENTUALLY(secondDone);
    QCoreApplication::processEvents();
    EXPECT_FALSE(called) << "a request finished after its handle was deleted";
}

TEST_F(SpeechPlugin, SpeechEndedMidWordIsMutedAndFreedOnceItHasFinished)
{
    for (const bool ownerGoes : {false, true}) {
        SCOPED_TRACE(ownerGoes ? "the handle goes" : "the handle stops");
        auto *owner = new QObject;
        auto *engine = service->createEngine(owner);
        engine->setVolume(0.8, {});
        // Watches the engine from outside the handle, so its life can be followed after the handle
        // stops or is deleted.
        QPointer<QTextToSpeech> speech(engine->findChild<QTextToSpeech *>());
        ASSERT_FALSE(speech.isNull());
        engine->speak(QStringLiteral("Please read the passage."), {});
        EXPECT_EVENTUALLY(speech->state() == QTextToSpeech::Speaking);

        if (ownerGoes) {
            delete owner;
            // Cleared so that the delete at the end of the pass does nothing the second time.
            owner = nullptr;
        } else {
            engine->stop();
        }
        // A child dies with its parent, so outliving the deleted owner means the speech was taken
        // off the handle first.
        ASSERT_FALSE(speech.isNull()) << "the speech was destroyed while it was still speaking";
        EXPECT_EQ(speech->volume(), 0.0);
        if (!ownerGoes) {
            // The handle speaks on with a fresh engine at the volume it was given.
            auto *fresh = engine->findChild<QTextToSpeech *>();
            ASSERT_NE(fresh, nullptr);
            EXPECT_NE(fresh, speech.data());
            EXPECT_DOUBLE_EQ(fresh->volume(), 0.8);
        }
        EXPECT_EVENTUALLY(speech.isNull());
        delete owner;
    }
}

} // namespace
