// Decrypting and reading a whole Listening test (100 encrypted questions) next to its
// floor: raw OpenSSL AES-256-CBC over the same ciphertexts plus a bare JSON parse of
// the same plaintexts. Prints ours / (raw AES + bare parse); the target is at most 1.5.
// By default each benchmark runs 9 times, interleaved at random, and the ratio is taken
// from the medians; give --benchmark_repetitions to choose otherwise.
#include "core/Settings.h"
#include "core/crypto/DecryptData.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <map>

using namespace quintavel::core;

namespace {

// One set of questions in three forms, matched by index, so that the benchmarks all work on the
// same content. `key` is used as its UTF-8 bytes, and `iv` is the hex text of 16 bytes.
struct Payload {
    QString key;
    std::string iv;
    std::vector<std::string> items;     // Base64, as the server sends them
    std::vector<QByteArray> cipherTexts; // the same items decoded
    std::vector<std::string> plainTexts;
};

QByteArray randomBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Gives 32 ASCII characters, which are 32 bytes in UTF-8: exactly the key length AES-256 needs.
// The bound of 62 leaves out the array's closing null.
QString randomKey()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString key;
    for (int i = 0; i < 32; ++i)
        key += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
    return key;
}

// The Thai text makes the JSON larger in bytes than in characters, as each Thai letter takes three
// bytes in UTF-8. Only questions 1 to 6 carry a picture address; the others have the text "nil".
std::string question(int n)
{
    Json q = Json::object();
    q["questionContentID"] = "LT-BENCH-0001";
    q["title"] = "Question " + std::to_string(n);
    q["imgURL"] = n <= 6 ? "https://media.quintavel.test/listening/LT-BENCH-0001/photo" + std::to_string(n) + ".png" : "nil";
    q["questionText"] = "What does the man suggest the woman do about the delayed shipment to the Bangkok office?";
    q["correctChoice"] = "B";
    q["correctChoiceIndex"] = 2;
    q["answerScript"] = "M: The shipment to Bangkok is late again. W: ผู้หญิงบอกว่าจะโทรหาบริษัทขนส่ง "
                        "(B) Call the delivery company. คำตอบที่ถูกต้องคือ (B) เพราะผู้ชายแนะนำให้โทรติดต่อบริษัทขนส่งโดยตรง";
    q["questionAudio"] = "https://media.quintavel.test/listening/LT-BENCH-0001/q" + std::to_string(n) + ".mp3";
    q["quizFromTestAudio"] = "https://media.quintavel.test/listening/LT-BENCH-0001/quiz" + std::to_string(n) + ".mp3";
    q["choice"] = {{"A", "Check the schedule"}, {"B", "Call the delivery company"}, {"C", "Cancel the order"}, {"D", "Visit the warehouse"}};
    q["questionNumber"] = n;
    return q.dump();
}

// `key` must hold 32 bytes and `iv` 16, as OpenSSL reads that many from the bare pointers without
// knowing their lengths.
std::string encrypt(const std::string &plain, const QByteArray &key, const QByteArray &iv)
{
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                       reinterpret_cast<const unsigned char *>(iv.constData()));
    // CBC padding adds 1 to 16 bytes, so 32 spare bytes are enough: 100 bytes of text become 112.
    std::string out(plain.size() + 32, '\0');
    int n = 0, tail = 0;
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char *>(out.data()), &n,
                      reinterpret_cast<const unsigned char *>(plain.data()), int(plain.size()));
    // Writes the padded last block behind the `n` bytes already there. The resize below then cuts
    // the buffer to the real length.
    EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char *>(out.data()) + n, &tail);
    EVP_CIPHER_CTX_free(context);
    out.resize(size_t(n + tail));
    return out;
}

// Built on the first call and kept, so the benchmarks share one key and one set of texts. They
// call it before their timed loops, which keeps the building out of the figures.
const Payload &payload()
{
    static const Payload p = [] {
        Payload made;
        made.key = randomKey();
        const QByteArray iv = randomBytes(16);
        made.iv = iv.toHex().toStdString();
        for (int n = 1; n <= 100; ++n) {
            const std::string plain = question(n);
            const std::string cipher = encrypt(plain, made.key.toUtf8(), iv);
            made.plainTexts.push_back(plain);
            made.cipherTexts.push_back(QByteArray::fromStdString(cipher));
            made.items.push_back(QByteArray::fromStdString(cipher).toBase64().toStdString());
        }
        // decryptAll is called without a key, so the key goes into the current Settings here,
        // before the first timed decryption.
        Settings settings;
        settings.payloadKeys.listening = made.key;
        Settings::setCurrent(settings);
        return made;
    }();
    return p;
}

void DecryptAndReadListeningTest(benchmark::State &state)
{
    const Payload &p = payload();
    // Put together outside the loop, so only the decrypting and reading are timed.
    const EncryptedList list{p.iv, p.items};
    for (auto _ : state) {
        auto questions = decrypt_data::decryptAll(list, decrypt_data::decryptLCTest);
        // A run that lost items would look faster than it is. Marked as an error, it is left out
        // of the ratio by ReportRuns.
        if (questions.size() != 100)
            state.SkipWithError("an item did not decrypt");
        benchmark::DoNotOptimize(questions);
    }
}

// The AES half of the floor. It starts from the decoded bytes, so undoing the Base64 counts only
// against our own code, while a new cipher context for each item is part of the floor.
void RawAes256Cbc(benchmark::State &state)
{
    const Payload &p = payload();
    const QByteArray key = p.key.toUtf8();
    const QByteArray iv = QByteArray::fromHex(QByteArray::fromStdString(p.iv));
    std::string out;
    for (auto _ : state) {
        for (const QByteArray &cipher : p.cipherTexts) {
            EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
            EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                               reinterpret_cast<const unsigned char *>(iv.constData()));
            // OpenSSL may write up to one block more than it was given, hence the 16 spare bytes.
            // The string is reused across items, so it allocates only when it has to grow.
            out.resize(size_t(cipher.size()) + 16);
            int n = 0, tail = 0;
            EVP_DecryptUpdate(context, reinterpret_cast<unsigned char *>(out.data()), &n,
                              reinterpret_cast<const unsigned char *>(cipher.constData()), int(cipher.size()));
            EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char *>(out.data()) + n, &tail);
            EVP_CIPHER_CTX_free(context);
            benchmark::DoNotOptimize(out.data());
        }
    }
}

// The other half of the floor: it builds the JSON tree and reads no field from it.
void BareJsonParse(benchmark::State &state)
{
    const Payload &p = payload();
    for (auto _ : state) {
        for (const std::string &plain : p.plainTexts) {
            Json json = Json::parse(plain);
            benchmark::DoNotOptimize(json);
        }
    }
}

BENCHMARK(DecryptAndReadListeningTest);
BENCHMARK(RawAes256Cbc);
BENCHMARK(BareJsonParse);

// Keeps each benchmark's time per iteration for the ratio: the median of the repetitions
// when run with --benchmark_repetitions (steadier on a shared machine), else the one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Nanoseconds per iteration; zeros mean that no result was recorded.
    struct Times {
        double wall = 0;
        double cpu = 0;
    };
    std::map<std::string, Times> single;
    std::map<std::string, Times> median;

    // Collects the times as the library reports them. Plain runs go to `single`, where a later
    // repetition replaces the earlier one, and of the aggregates only the median is kept.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            // The library gives times in the unit of the run, so they are brought to nanoseconds
            // before they are compared: 2.5 ms becomes 2,500,000.
            const Times times{run.GetAdjustedRealTime() * multiplier(run.time_unit),
                              run.GetAdjustedCPUTime() * multiplier(run.time_unit)};
            if (run.run_type == Run::RT_Iteration)
                single[run.run_name.str()] = times;
            else if (run.aggregate_name == "median")
                median[run.run_name.str()] = times;
        }
        // The base class prints the usual table, which would be missing without this call.
        ConsoleReporter::ReportRuns(runs);
    }

    // Prefers the median and falls back to the single run. An unknown name gives zeros, which main
    // checks before it divides.
    Times of(const std::string &name) const
    {
        if (const auto it = median.find(name); it != median.end())
            return it->second;
        const auto it = single.find(name);
        return it == single.end() ? Times{} : it->second;
    }

private:
    static double multiplier(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        default: return 1.0;
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    // On a shared machine a single run of each benchmark, one after the other, meets
    // different loads. Unless told otherwise, repeat them interleaved at random and
    // take the medians.
    std::vector<char *> args(argv, argv + argc);
    // Starts behind the program name. Matching the beginning is enough, as the count follows in
    // the same argument.
    const bool repetitionsGiven = std::any_of(args.begin() + 1, args.end(), [](const char *arg) {
        return std::string_view(arg).starts_with("--benchmark_repetitions");
    });
    // Writable arrays, because `args` holds plain char pointers and a string literal does not
    // convert to one.
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char aggregatesOnly[] = "--benchmark_display_aggregates_only=true";
    // Placed ahead of the caller's own flags, which are parsed later and so still win.
    if (!repetitionsGiven)
        args.insert(args.begin() + 1, {repetitions, interleaving, aggregatesOnly});
    // A separate count, since Initialize removes the flags it knows and lowers it.
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.of("DecryptAndReadListeningTest");
    const auto aes = reporter.of("RawAes256Cbc");
    const auto parse = reporter.of("BareJsonParse");
    // For example, 3.0 ms for ours against 0.5 ms of AES and 2.0 ms of parsing gives 3.0 / 2.5 =
    // 1.20. Nothing is printed when ours or the whole floor has no time.
    if (ours.wall > 0 && aes.wall + parse.wall > 0) {
        std::printf("ratio ours / (raw AES + bare parse) = %.2f (target at most 1.5)\n",
                    ours.wall / (aes.wall + parse.wall));
        // Wall time counts the waits of a busy machine; CPU time is the work alone.
        std::printf("same ratio by CPU time = %.2f\n", ours.cpu / (aes.cpu + parse.cpu));
    }
    benchmark::Shutdown();
    return 0;
}
