/*
 * Plays clips through the audio player plugin from a small HTTP server on loopback, so that
 * loading, seeking and failing go through real requests. toneWav() makes the clip, ClipServer
 * serves it whole or by byte range, and the fixture takes its player from the factory the plugin
 * registers. The server lives in the test's own thread and answers only while that thread's event
 * loop runs, so the tests wait for states and signals with time limits instead of blocking.
 */
#include "Eventually.h"
#include "TestEnvironment.h"
#include "quintavel/api/AudioPlayer.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/plugins/Plugins.h"

#include <QAudioDevice>
#include <QDataStream>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>

using namespace quintavel;
using State = api::AudioPlayer::State;

namespace {

// A mono 16-bit PCM WAV of a 440 Hz tone.
QByteArray toneWav(int milliseconds)
{
    constexpr int rate = 22050;
    // For 1500 ms this gives 22050 * 1500 / 1000 = 33075 samples, or 66150 bytes. The product is
    // an int, so a clip has to stay under about 97 seconds.
    const int samples = rate * milliseconds / 1000;
    QByteArray pcm;
    QDataStream pcmOut(&pcm, QIODevice::WriteOnly);
    pcmOut.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < samples; ++i)
        pcmOut << qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));

    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // writeRawData() puts down the bare bytes; streaming a string with << would write its length
    // in front and break the header.
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own field and the tag before it: 36 more header bytes, then the
    // samples.
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    // The format chunk: 16 bytes long, PCM, one channel, the sample rate, 44100 bytes per second,
    // 2 bytes per frame, 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), int(pcm.size()));
    return wav;
}

// Serves one body on loopback; any path other than /tone.wav answers 404.
class ClipServer : public QObject {
public:
    explicit ClipServer(QByteArray body) : m_body(std::move(body))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (auto *socket = m_server.nextPendingConnection()) {
                // With the socket as context object, the handler is disconnected when the socket
                // is deleted.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        QByteArray head;
        QByteArray body;
        if (!request.startsWith("GET /tone.wav ")) {
            head = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n";
            body = "not here";
        } else if (const auto range = byteRange(request)) {
            // Seeking in a stream asks for a byte range, as from any media server.
            const qsizetype from = qMin(range->first, m_body.size());
            // Both ends of a range are inclusive, hence size - 1 here and the + 1 below. For a
            // 66194-byte clip, "bytes=66000-" gives 66000 to 66193, which is 194 bytes.
            const qsizetype to = qMin(range->second, m_body.size() - 1);
            body = m_body.mid(from, to - from + 1);
            head = "HTTP/1.1 206 Partial Content\r\nContent-Type: audio/wav\r\nAccept-Ranges: bytes\r\n"
                   "Content-Range: bytes " + QByteArray::number(from) + "-" + QByteArray::number(to) + "/" +
                   QByteArray::number(m_body.size()) + "\r\n";
        } else {
            head = "HTTP/1.1 200 OK\r\nContent-Type: audio/wav\r\nAccept-Ranges: bytes\r\n";
            body = m_body;
        }
        socket->write(head + "Content-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n");
        socket->write(body);
        // The socket closes only after the bytes still waiting have been written, so the body is
        // not cut off.
        socket->disconnectFromHost();
    }

    // "Range: bytes=a-" or "bytes=a-b".
    static std::optional<std::pair<qsizetype, qsizetype>> byteRange(const QByteArray &request)
    {
        for (const QByteArray &line : request.split('\n')) {
            // Splitting at the line feed leaves a carriage return at the end, which would
            // otherwise stick to the upper bound.
            const QByteArray header = line.trimmed();
            if (!header.toLower().startsWith("range: bytes="))
                continue;
            // 13 is the length of "range: bytes=". What follows, such as "100-", splits into "100"
            // and an empty part.
            const QList<QByteArray> bounds = header.mid(13).split('-');
            if (bounds.size() != 2)
                return std::nullopt;
            // An open end becomes the largest value, which answer() then cuts down to the clip's
            // last byte.
            const qsizetype to = bounds[1].isEmpty() ? std::numeric_limits<qsizetype>::max() : bounds[1].toLongLong();
            return std::pair<qsizetype, qsizetype>(bounds[0].toLongLong(), to);
        }
        return std::nullopt;
    }

    QTcpServer m_server;
    QByteArray m_body;
};

class QtAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip or a failed ASSERT in SetUp() keeps the test body from running, so the tests can
        // use player without a null check.
        if (QMediaDevices::audioOutputs().isEmpty())
            GTEST_SKIP() << "no sound device: run under scripts/run-tests (PulseAudio null sink)";
        api::PluginRegistrar registrar(QStringLiteral("AudioPlayerPlugin"), &registry);
        plugins::registerAudioPlayer(registrar);
        auto *factory = registry.get<api::AudioPlayerFactory>(QString::fromLatin1(api::services::kAudioPlayer));
        ASSERT_NE(factory, nullptr);
        player.reset(factory->createPlayer());
    }

    // Declared before player, so that the player is destroyed first, while the registry still
    // exists.
    api::ServiceRegistry registry;
    std::unique_ptr<api::AudioPlayer> player;
};

TEST_F(QtAudioPlayerTest, PlaysANetworkClipToItsEnd)
{
    ClipServer server(toneWav(1500));
    // The spies are attached before play(), so that no early signal is missed.
    QSignalSpy durations(player.get(), &api::AudioPlayer::durationChanged);
    QSignalSpy positions(player.get(), &api::AudioPlayer::positionChanged);
    QSignalSpy states(player.get(), &api::AudioPlayer::stateChanged);
    QSignalSpy completed(player.get(), &api::AudioPlayer::completed);

    player->setRate(1.2); // kept for the clip played next
    player->play(server.url("/tone.wav"));

    EXPECT_EVENTUALLY_WITHIN(player->state() == State::Playing, 10000);
    EXPECT_EVENTUALLY_WITHIN(!durations.isEmpty() && durations.last().at(0).toLongLong() > 0, 10000);
    // The duration is in the clip's own time: 1500 ms, although at rate 1.2 it plays in about 1250
    // ms.
    EXPECT_NEAR(player->duration(), 1500, 100);
    EXPECT_EVENTUALLY_WITHIN(completed.count() == 1, 15000);
    EXPECT_EQ(player->state(), State::Completed);
    EXPECT_EQ(states.last().at(0).value<State>(), State::Completed);

    // Position events moved forward while it played.
    ASSERT_FALSE(positions.isEmpty());
    // Takes the largest position rather than the last, so a return to zero at the end would not
    // matter.
    qint64 furthest = 0;
    for (const auto &event : positions)
        furthest = qMax(furthest, event.at(0).toLongLong());
    EXPECT_GT(furthest, 500);
}

TEST_F(QtAudioPlayerTest, PausesResumesAndSeeks)
{
    ClipServer server(toneWav(4000));
    player->play(server.url("/tone.wav"));
    EXPECT_EVENTUALLY_WITHIN(player->state() == State::Playing && player->duration() > 0, 10000);

    player->pause();
    EXPECT_EVENTUALLY_EQ_WITHIN(player->state(), State::Paused, 5000);
    player->resume();
    EXPECT_EVENTUALLY_EQ_WITHIN(player->state(), State::Playing, 5000);
    QSignalSpy completed(player.get(), &api::AudioPlayer::completed);
    // The media backend reports a new position once playback runs from it.
    player->seek(3000);
    // Allows a seek to land up to 100 ms early. About one second of the clip is then left to play
    // before it completes.
    EXPECT_EVENTUALLY_WITHIN(player->position() >= 2900, 5000);
    EXPECT_EVENTUALLY_WITHIN(completed.count() == 1, 10000);
}

TEST_F(QtAudioPlayerTest, ReportsAClipThatCannotBeLoaded)
{
    ClipServer server(toneWav(500));
    QSignalSpy failed(player.get(), &api::AudioPlayer::failed);
    player->play(server.url("/missing.wav"));
    EXPECT_EVENTUALLY_WITHIN(!failed.isEmpty(), 10000);
    EXPECT_FALSE(failed.first().at(0).toString().isEmpty());
    EXPECT_EQ(player->state(), State::Stopped);

    failed.clear();
    player->play(QUrl());
    // No waiting here: an empty address has to fail within play() itself, unlike the 404, which
    // needs a round trip to the server.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(player->state(), State::Stopped);
}

} // namespace
