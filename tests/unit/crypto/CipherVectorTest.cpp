// The cipher against the published CBC vectors of NIST SP 800-38A (F.2.3, F.2.5).
#include "core/crypto/PayloadCipher.h"

#include <gtest/gtest.h>

using quintavel::core::DecryptError;
using quintavel::core::PayloadCipher;

namespace {

// The text both vectors decrypt to: 128 hex digits, so 64 bytes or four AES blocks.
const char *const kPlain = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                           "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const char *const kIv = "000102030405060708090a0b0c0d0e0f";

// The key and cipher text are hex; a key of 24 or 32 bytes decides between AES-192 and AES-256.
struct Vector {
    const char *name;
    const char *key;
    const char *cipherText;
};

const Vector kVectors[] = {
    {"CBC-AES192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"CBC-AES256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

TEST(CipherVectors, DecryptTheNistCbcVectors)
{
    for (const Vector &v : kVectors) {
        // The vectors fill whole blocks and carry no padding, so the padding check has to be off
        // to get all 64 bytes back.
        const std::string plain = PayloadCipher::decrypt(QByteArray::fromHex(v.cipherText), QByteArray::fromHex(v.key),
                                                         PayloadCipher::fromHex(kIv), PayloadCipher::Padding::none);
        EXPECT_EQ(QByteArray::fromStdString(plain).toHex(), QByteArray(kPlain)) << v.name;
    }
}

TEST(CipherVectors, RefuseKeysOfOtherLengthsAndBrokenInputs)
{
    // The AES-256 vector, whose own key is accepted; each call below spoils one part of the input.
    const QByteArray cipherText = QByteArray::fromHex(kVectors[1].cipherText);
    const QByteArray iv = PayloadCipher::fromHex(kIv);
    // AES-128 and a 31-byte key are not payload keys.
    EXPECT_THROW(PayloadCipher::decrypt(cipherText, QByteArray(16, 'k'), iv), DecryptError);
    EXPECT_THROW(PayloadCipher::decrypt(cipherText, QByteArray(31, 'k'), iv), DecryptError);
    EXPECT_THROW(PayloadCipher::decrypt(cipherText, QByteArray::fromHex(kVectors[1].key), iv.left(15)), DecryptError);
    // 40 bytes are two and a half blocks, which CBC cannot decrypt.
    EXPECT_THROW(PayloadCipher::decrypt(cipherText.left(40), QByteArray::fromHex(kVectors[1].key), iv), DecryptError);
    // The vector's last block is not PKCS#7 padding.
    EXPECT_THROW(PayloadCipher::decrypt(cipherText, QByteArray::fromHex(kVectors[1].key), iv), DecryptError);
    // One text has a character that is no hex digit, the next an odd number of digits.
    EXPECT_THROW(PayloadCipher::fromHex("0g"), DecryptError);
    EXPECT_THROW(PayloadCipher::fromHex("abc"), DecryptError);
    EXPECT_THROW(PayloadCipher::fromBase64("QUJD*"), DecryptError);
}

} // namespace

namespace {

TEST(Base64Items, DecodeWhatAStandardEncoderWrites)
{
    QByteArray bytes;
    // Lengths 0 to 48 go through each remainder by 3, and so through endings with no, two and one
    // "=". The padded and the bare form must both give the same bytes.
    for (int length = 0; length <= 48; ++length) {
        const QByteArray padded = bytes.toBase64();
        const QByteArray bare = bytes.toBase64(QByteArray::OmitTrailingEquals);
        EXPECT_EQ(PayloadCipher::fromBase64(padded.toStdString()), bytes) << padded.toStdString();
        EXPECT_EQ(PayloadCipher::fromBase64(bare.toStdString()), bytes) << bare.toStdString();
        // Appended after the checks, for the next length. The values run 11, 48, 85 and wrap past
        // 255.
        bytes.append(char(length * 37 + 11));
    }
}

TEST(Base64Items, RefuseAnythingElse)
{
    // "QUJDR" leaves a single character over, whose six bits are too few for a byte, and "QUJDRA="
    // has one "=" where two are due. The URL alphabet's "-" and "_" are refused, as is white space
    // at either end.
    for (const char *text : {"QUJD*", "QU=D", "QUJDR", "QUJDRA=", "QUJ-", "QUJ_", "QUJD\n", " QUJD", "QUJDRA===", "Q==="})
        EXPECT_THROW(PayloadCipher::fromBase64(text), DecryptError) << text;
}

} // namespace
