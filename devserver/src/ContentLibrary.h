#pragma once

#include <QHash>
#include <QString>

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

namespace quintavel::devserver {

// The demo content, read once from its source folder (listening/, reading/, quizzes/,
// vocab/, courses/). The tokens "{media}" and "{testLinkBase}" in every text are
// replaced as the files are read, so the records are served as they are kept here.
class ContentLibrary {
public:
    using json = nlohmann::ordered_json;

    struct Addresses {
        QString media;        // base address of the static media files, no trailing slash
        QString testLinkBase; // from the settings
    };

    bool load(const QString &contentDir, const Addresses &addresses, QString *error);

    // Catalogue entries with their detailsLink, for "Listening" or "Reading".
    json testTitles(const QString &section) const;
    const json *listeningQuestions(const QString &testId) const;
    // Sections of a Reading test, or of a quiz when the id is a quiz id.
    const json *sections(const QString &testId) const;
    // Quiz titles of a part label without blanks ("Part1" ... "Part7"); empty for another label.
    json quizTitles(const QString &part) const;
    // One question, as the app shows it, by the id of its test or quiz and its title.
    const json *question(const QString &contentId, const QString &title) const;

    json vocabCatalogue(const QString &name) const; // "toeic" or "oxford"
    const json *vocabList(const QString &name) const;
    json meanings(const QString &word) const;
    const json *courseRecords(const QString &course) const;
    const json *courseVideos(const QString &vdoName) const;

    int listeningTestCount() const { return static_cast<int>(m_listening.size()); }
    int readingTestCount() const { return static_cast<int>(m_reading.size()); }

private:
    bool loadListening(const QString &dir, QString *error);
    bool loadReading(const QString &dir, QString *error);
    bool loadQuizzes(const QString &dir, QString *error);
    bool loadVocab(const QString &dir, QString *error);
    bool loadCourses(const QString &dir, QString *error);
    std::optional<json> readFile(const QString &path, QString *error) const;
    void indexQuestions(const json &sections);

    Addresses m_addresses;
    struct Test {
        json title;
        json body; // questions (Listening) or sections (Reading)
    };
    std::map<QString, Test> m_listening;
    std::map<QString, Test> m_reading;
    std::map<QString, json> m_quizTitles; // part -> titles
    std::map<QString, json> m_quizzes;    // quiz id -> sections
    std::map<std::pair<QString, QString>, json> m_questions;
    std::map<QString, json> m_catalogues;
    std::map<QString, json> m_wordLists;
    json m_meanings = json::object();
    std::map<QString, json> m_courses;
    std::map<QString, json> m_videos;
};

} // namespace quintavel::devserver
