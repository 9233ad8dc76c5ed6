/*
 * Gives the fuzz targets fixed keys and settings, and turns raw input bytes into response bodies.
 * The first byte of a list input decides whether the rest is passed on unchanged or encrypted as
 * one record, so inputs can exercise the response reader as well as the code behind the
 * decryption. setUp has to run before a target that relies on the payload keys, since it puts them
 * in the current settings.
 */
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "core/Settings.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace quintavel::fuzz {

QString Keys::testTitle() { return QStringLiteral("Fz#9kL!2qW@4eR$6tY%8uI^0"); }
QString Keys::listening() { return QStringLiteral("FuzzListeningKey0123456789abcdef"); }
QString Keys::reading() { return QStringLiteral("FuzzReadingKey0123456789abcdefgh"); }
QString Keys::quizTitle() { return QStringLiteral("FuzzQuizTitleKey0123456789abcdef"); }
QString Keys::finishedQuiz() { return QStringLiteral("FuzzFinishedQuizKey0123456789abc"); }

const std::string &fixedIv()
{
    static const std::string iv = "000102030405060708090a0b0c0d0e0f";
    return iv;
}

void setUp()
{
    core::Settings settings;
    settings.payloadKeys = {Keys::testTitle(), Keys::listening(), Keys::reading(), Keys::quizTitle(),
                            Keys::finishedQuiz()};
    // A loopback address keeps a request made with these settings on this machine.
    settings.contentServerAddress = QStringLiteral("http://127.0.0.1:1");
    settings.webSiteAddress = QStringLiteral("http://127.0.0.1:1");
    core::Settings::setCurrent(settings);
#ifndef QUINTAVEL_FUZZ_REPLAY
    // The readers write their debug lines to standard output; millions of them would
    // only slow the fuzzer down.
    if (!std::getenv("QUINTAVEL_FUZZ_LOG") && !std::freopen("/dev/null", "w", stdout))
        std::perror("stdout");
#endif
}

void checkFailed(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    // Unlike an exception, an abort cannot be swallowed by the catch blocks around the readers.
    std::abort();
}

std::string encryptItem(const std::string &plain, const QString &keyText)
{
    const QByteArray key = keyText.toUtf8();
    const QByteArray iv = QByteArray::fromHex(QByteArray::fromStdString(fixedIv()));
    // Any length but 24 bytes selects AES-256, which reads 32 bytes from the key, so a shorter key
    // must not be passed.
    const EVP_CIPHER *cipher = key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // CBC padding adds 1 to 16 bytes, which the spare 32 cover. For 20 plain bytes the update
    // writes 16 and the final step another 16, so the result is cut to 32.
    QByteArray out(int(plain.size()) + 32, '\0');
    int written = 0;
    int last = 0;
    if (!context ||
        EVP_EncryptInit_ex(context.get(), cipher, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                           reinterpret_cast<const unsigned char *>(iv.constData())) != 1 ||
        EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char *>(out.data()), &written,
                          reinterpret_cast<const unsigned char *>(plain.data()), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char *>(out.data()) + written, &last) != 1)
        throw std::runtime_error("the fuzz input could not be encrypted");
    out.resize(written + last);
    return out.toBase64().toStdString();
}

std::string encryptedListBody(const uint8_t *data, size_t size, const QString &key)
{
    if (size == 0)
        return {};
    const std::string rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    // The bytes 02 5B 5D give the body "[]"; with 03 in front, the same "[]" becomes the plaintext
    // of one encrypted record.
    if (data[0] % 2 == 0)
        return rest;
    core::Json body = core::Json::array();
    body.push_back({{"user", fixedIv()}, {"data", {encryptItem(rest, key)}}});
    return body.dump();
}

std::optional<core::Json> parseBody(const uint8_t *data, size_t size)
{
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    auto json = core::Json::parse(reinterpret_cast<const char *>(data), reinterpret_cast<const char *>(data) + size,
                                  nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

} // namespace quintavel::fuzz
