// Every picture, recording, video and document the content names is made by the
// media build, in a format the app's players open.
#include "ContentFiles.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace content;

namespace {

// Runs the event loop until the condition holds or the time is up.
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs) QTest::qWait(50);
    // Asks once more, so a condition met during the last wait still counts.
    return condition();
}

// Loads the JSON files of the content folders and collects what follows "{media}/" in their texts:
// "{media}/audio/x.mp3" becomes "audio/x.mp3", a path relative to mediaDir(). The set keeps a file
// shared by several questions from being checked twice.
std::set<std::string> mediaReferences() {
    std::set<std::string> out;
    for (const std::string folder : {"listening", "reading", "quizzes", "vocab", "courses"})
        for (const auto &file : jsonFiles(folder)) {
            std::vector<std::string> texts;
            collectTexts(load(file), texts);
            for (const auto &text : texts) {
                for (size_t at = text.find("{media}"); at != std::string::npos; at = text.find("{media}", at + 1)) {
                    // The search is for the seven characters without the slash, so a reference
                    // that lacks it is reported rather than passed over.
                    EXPECT_EQ(text.compare(at, 8, "{media}/"), 0) << file << ": " << text;
                    // Takes everything to the end of the text, so a reference has to close its
                    // text; words after it would become part of the file name.
                    out.insert(text.substr(at + 8));
                }
            }
        }
    return out;
}

std::string head(const fs::path &path, size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    // A file shorter than n gives fewer bytes, and one that cannot be opened gives none.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// Compares a file's first bytes with the signature its extension promises. An extension without a
// rule here gives false, so a new kind of media needs its own line.
bool looksLike(const fs::path &path) {
    const auto ext = path.extension().string();
    const auto bytes = head(path, 12);
    if (bytes.size() < 12) return false;
    // The letters follow one leading byte in a PNG; in an MP4 the four bytes of the box size come
    // before "ftyp".
    if (ext == ".png") return bytes.compare(1, 3, "PNG") == 0;
    if (ext == ".pdf") return bytes.compare(0, 5, "%PDF-") == 0;
    if (ext == ".mp4") return bytes.compare(4, 4, "ftyp") == 0;
    // An MP3 opens with an ID3 tag or directly with a frame, whose first eleven bits are set:
    // 0xFF, then a byte such as 0xFB, where 0xFB & 0xE0 is 0xE0.
    if (ext == ".mp3")
        return bytes.compare(0, 3, "ID3") == 0 ||
               (static_cast<unsigned char>(bytes[0]) == 0xFF && (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0);
    return false;
}

// Checks in one direction: what the content names must be listed and made. A listed file that no
// content names passes.
TEST(Media, EveryReferencedFileIsInTheManifestAndWasMade) {
    const auto manifest = load("media/manifest.json");
    std::set<std::string> listed;
    for (const char *kind : {"audio", "images", "videos", "documents"})
        for (const auto &item : manifest[kind].items()) listed.insert(item.key());
    const auto refs = mediaReferences();
    // With few or no references found, the loop below would prove little and still pass.
    ASSERT_GT(refs.size(), 300u);
    for (const auto &ref : refs) {
        SCOPED_TRACE(ref);
        EXPECT_TRUE(listed.count(ref)) << "not made by the media build";
        const auto path = mediaDir() / ref;
        ASSERT_TRUE(fs::exists(path)) << path;
        EXPECT_TRUE(looksLike(path)) << "not a " << path.extension() << " file";
    }
}

TEST(Media, CommittedContentIsWhatTheGeneratorWrites) {
    // Editing a bank without running the generator would leave the served files stale.
    const auto out = fs::temp_directory_path() / ("quintavel-content-" + std::to_string(::getpid()));
    const auto script = contentDir() / "tools" / "generate_content.py";
    const auto command = std::string(QUINTAVEL_PYTHON) + " \"" + script.string() + "\" --out \"" + out.string() + "\"";
    // The comparison needs the generator's complete output, so a failed run ends the test here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    size_t compared = 0;
    // Walks the generated files, so a file that exists only in the content folder, such as a
    // hand-written source, is not compared.
    for (const auto &entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) continue;
        const auto rel = fs::relative(entry.path(), out);
        // A committed file that is missing reads as empty and so differs from generated text.
        std::ifstream a(entry.path(), std::ios::binary), b(contentDir() / rel, std::ios::binary);
        const std::string made((std::istreambuf_iterator<char>(a)), {}), committed((std::istreambuf_iterator<char>(b)), {});
        EXPECT_TRUE(made == committed) << rel << " differs from the generator's output; run the generator";
        ++compared;
    }
    // The loop uses EXPECT, not ASSERT, so a mismatch does not skip this removal.
    fs::remove_all(out);
    EXPECT_GT(compared, 10u);
}

// The players of the app (QtMultimedia) must play what the build makes.
TEST(Playback, TheQuestionRecordingPlaysToItsEnd) {
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no sound device; scripts/run-tests provides a PulseAudio null sink";
    const auto path = mediaDir() / "audio/ListeningTest01/q001.mp3";
    ASSERT_TRUE(fs::exists(path)) << path;
    QMediaPlayer player;
    QAudioOutput output;
    output.setVolume(0);
    player.setAudioOutput(&output);
    bool ended = false;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged,
                     [&](QMediaPlayer::MediaStatus status) { ended = ended || status == QMediaPlayer::EndOfMedia; });
    // The status handler is connected before loading starts, and ended stays true once set, even
    // if the status moves on.
    player.setSource(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    waitFor([&] { return player.mediaStatus() == QMediaPlayer::LoadedMedia || player.error() != QMediaPlayer::NoError; },
            20000);
    // The duration is known only once the file is loaded, hence the wait above. A recording of
    // 7000 ms continues from 5000.
    player.setPosition(player.duration() - 2000); // the end is what matters; spare the wait
    player.play();
    // Waiting for an error as well ends a failed playback at once instead of after 30 seconds.
    waitFor([&] { return ended || player.error() != QMediaPlayer::NoError; }, 30000);
    ASSERT_EQ(player.error(), QMediaPlayer::NoError) << player.errorString().toStdString();
    EXPECT_TRUE(ended);
    EXPECT_GT(player.duration(), 3000) << "a photograph question speaks for several seconds";
}

TEST(Playback, TheLessonVideoShowsPictures) {
    const auto path = mediaDir() / "video/grammar/lesson-1.mp4";
    ASSERT_TRUE(fs::exists(path)) << path;
    QMediaPlayer player;
    QVideoSink sink;
    // The spy is attached before play(), so the first frame cannot slip past it. No audio output
    // is set, as the pictures alone are under test.
    QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
    player.setVideoOutput(&sink);
    player.setSource(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    waitFor([&] { return player.mediaStatus() == QMediaPlayer::LoadedMedia || player.error() != QMediaPlayer::NoError; },
            20000);
    ASSERT_EQ(player.error(), QMediaPlayer::NoError) << player.errorString().toStdString();
    EXPECT_GT(player.duration(), 5000);
    player.play();
    EXPECT_TRUE(waitFor([&] { return !frames.isEmpty(); }, 20000)) << "no picture decoded";
    player.stop();
}

} // namespace
