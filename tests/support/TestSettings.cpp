/*
 * Builds settings JSON around the given server addresses, writes it to a temporary folder, reads
 * it back and makes the result current. install() drives that whole path, fileText() supplies the
 * text and randomKey() the payload keys in it. The keys are drawn anew on each fileText() call, so
 * a test that needs the keys in use must take them from the installed settings, not from a second
 * text.
 */
#include "TestSettings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quintavel::testing {

QString TestSettings::randomKey(int length, bool punctuation)
{
    static const QString alnum = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // This set adds quotes and backslashes, among others; json.dump() escapes them, so such a key
    // survives the way through the file.
    static const QString printable = alnum + QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
    const QString &alphabet = punctuation ? printable : alnum;
    QString key;
    for (int i = 0; i < length; ++i)
        key += alphabet.at(int(QRandomGenerator::global()->bounded(alphabet.size())));
    return key;
}

QByteArray TestSettings::fileText(const QString &contentServerAddress, const QString &webSiteAddress)
{
    const auto s = [](const QString &text) { return text.toStdString(); };
    nlohmann::ordered_json json = {
        {"contentServerAddress", s(contentServerAddress)},
        {"webSiteAddress", s(webSiteAddress.isEmpty() ? contentServerAddress : webSiteAddress)},
        {"testLinkBase", "https://admin.quintavel.test/admin"},
        {"articleSiteAddress", "https://article.quintavel.test"},
        {"chatLinks",
         {{"accessDialog", "https://chat.quintavel.test/a"},
          {"meaningFailure", "https://chat.quintavel.test/b"},
          {"settingsContact", "https://chat.quintavel.test/c"}}},
        {"translatorAddress", "https://translate.quintavel.test/"},
        {"termsPage", "https://www.quintavel.test/terms"},
        {"privacyPage", "https://www.quintavel.test/privacy"},
        {"courseCataloguePage", "https://www.quintavel.test/course"},
        {"vocabPdfPage", "https://www.quintavel.test/vocab-pdf"},
        {"payloadKeys",
         {{"testTitle", s(randomKey(24, true))},
          {"listening", s(randomKey(32, false))},
          {"reading", s(randomKey(32, false))},
          {"quizTitle", s(randomKey(32, false))},
          {"finishedQuiz", s(randomKey(32, false))}}},
    };
    return QByteArray::fromStdString(json.dump(2));
}

const core::Settings &TestSettings::install(const QString &contentServerAddress, const QString &webSiteAddress)
{
    // Static, so the folder lasts until the program ends; each call overwrites the same file in
    // it.
    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("settings.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the test settings file");
    file.write(fileText(contentServerAddress, webSiteAddress));
    // Closing flushes the buffered text, so readFile() finds the complete JSON on disk.
    file.close();
    QString error;
    auto settings = core::Settings::readFile(path, error);
    if (!settings)
        throw std::runtime_error(error.toStdString());
    core::Settings::setCurrent(*settings);
    return core::Settings::current();
}

} // namespace quintavel::testing
