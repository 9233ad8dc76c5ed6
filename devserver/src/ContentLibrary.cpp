/*
 * Reads the JSON content folders into maps in memory and answers lookups from them. load() has to
 * run first: it stores the addresses that readFile() puts in place of the tokens, then runs one
 * loader per folder and stops at the first that fails. Questions from Listening tests, Reading
 * tests and quizzes share one index, keyed by content id and title. Lookups that return a pointer
 * point into the maps and give null when nothing matches, so the pointer must not outlive the
 * library. Lookups that return json by value give a copy, or an empty array when nothing matches.
 */
#include "ContentLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quintavel::devserver {

namespace {

using json = ContentLibrary::json;

// Walks the document depth first and edits its string values in place; object keys are left as
// they are.
void replaceTokens(json &value, const std::string &media, const std::string &testLinkBase)
{
    if (value.is_string()) {
        std::string &text = value.get_ref<std::string &>();
        for (const auto &[token, replacement] : {std::pair<std::string, const std::string &>{"{media}", media},
                                                 std::pair<std::string, const std::string &>{"{testLinkBase}", testLinkBase}}) {
            // The search resumes behind the inserted text, so a replacement that contains its own
            // token cannot loop forever. With media "M", "{media}/a.png" becomes "M/a.png" and the
            // search goes on at index 1.
            for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size()))
                text.replace(at, token.size(), replacement);
        }
    } else if (value.is_structured()) {
        for (auto &child : value)
            replaceTokens(child, media, testLinkBase);
    }
}

QStringList jsonFiles(const QString &dir)
{
    // Sorting by name fixes the load order, which matters because a later file replaces an entry
    // with the same key. A folder that does not exist gives an empty list, so its loader succeeds
    // with nothing loaded.
    return QDir(dir).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

std::string text(const json &object, const char *key)
{
    // The key must be known to exist before it is read: operator[] on a const object does not
    // insert, and a missing key there is undefined behaviour. A missing or non-string value gives
    // an empty string.
    if (object.is_object() && object.contains(key) && object[key].is_string())
        return object[key].get<std::string>();
    return {};
}

// A catalogue entry with its link: detailsLink follows imageLink, as the app's records have it.
json withDetailsLink(const json &title, const std::string &link)
{
    // The entry is rebuilt because an ordered object appends new keys at its end. Keys id,
    // imageLink, name come out as id, imageLink, detailsLink, name.
    json entry = json::object();
    bool placed = false;
    for (const auto &item : title.items()) {
        entry[item.key()] = item.value();
        if (item.key() == "imageLink") {
            entry["detailsLink"] = link;
            placed = true;
        }
    }
    // A title without imageLink still gets its link, as the last key.
    if (!placed)
        entry["detailsLink"] = link;
    return entry;
}

// A Listening question in the shape every question screen shows.
json asQuestion(const json &listening)
{
    // A missing key becomes JSON null, so each question comes out with the same set of keys
    // whatever its source left out.
    auto value = [&](const char *key) { return listening.contains(key) ? listening[key] : json(); };
    json question = json::object();
    question["quizContentID"] = value("questionContentID");
    question["title"] = value("title");
    question["imgURL"] = value("imgURL");
    question["questionAudio"] = value("questionAudio");
    question["correctChoice"] = value("correctChoice");
    question["correctChoiceIndex"] = value("correctChoiceIndex");
    question["answerScript"] = value("answerScript");
    question["choice"] = value("choice");
    question["quizQuestion"] = value("questionText");
    // Two kinds of placeholder are used from here on, the text "nil" and a real JSON null. They
    // differ for whoever reads the record, so one cannot be swapped for the other freely.
    question["questionDescription"] = "nil";
    question["imgURL1"] = "nil";
    question["imgURL2"] = "nil";
    question["imgURL3"] = "nil";
    question["thaiImgURL1"] = nullptr;
    question["thaiImgURL2"] = nullptr;
    question["thaiImgURL3"] = nullptr;
    question["quesionNumber"] = nullptr;
    question["quizFromTestAudio"] = value("quizFromTestAudio");
    return question;
}

} // namespace

std::optional<json> ContentLibrary::readFile(const QString &path, QString *error) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // The last argument turns parse exceptions off; bad input comes back as a discarded value,
    // which the next check catches together with documents that are not objects.
    json document = json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        *error = QStringLiteral("%1: not a JSON object").arg(path);
        return std::nullopt;
    }
    // Tokens are replaced after parsing, so quotes or backslashes in an address cannot break the
    // JSON syntax.
    replaceTokens(document, m_addresses.media.toStdString(), m_addresses.testLinkBase.toStdString());
    return document;
}

bool ContentLibrary::load(const QString &contentDir, const Addresses &addresses, QString *error)
{
    m_addresses = addresses;
    const QDir root(contentDir);
    if (!root.exists()) {
        // A server without demo content still keeps records and runs sign-in rooms.
        qWarning("devserver: no content folder %s; serving no content", qPrintable(contentDir));
        return true;
    }
    // The && chain stops at the first failing loader, so *error keeps that loader's message.
    // Whatever was loaded before the failure stays in the maps.
    return loadListening(root.filePath(QStringLiteral("listening")), error)
        && loadReading(root.filePath(QStringLiteral("reading")), error)
        && loadQuizzes(root.filePath(QStringLiteral("quizzes")), error)
        && loadVocab(root.filePath(QStringLiteral("vocab")), error)
        && loadCourses(root.filePath(QStringLiteral("courses")), error);
}

bool ContentLibrary::loadListening(const QString &dir, QString *error)
{
    for (const QString &name : jsonFiles(dir)) {
        auto document = readFile(QDir(dir).filePath(name), error);
        if (!document)
            return false;
        // The document is not const, so operator[] adds a null for a missing key and the type test
        // simply fails.
        if (!(*document)["title"].is_object() || !(*document)["questions"].is_array()) {
            *error = QStringLiteral("%1: needs a \"title\" object and a \"questions\" list").arg(name);
            return false;
        }
        // The file name without its last suffix is the test id: "t1.v2.json" gives "t1.v2".
        const QString testId = QFileInfo(name).completeBaseName();
        // Only the index gets the reshaped question; the list stored for the test below keeps the
        // questions as the file has them. Two questions with the same id and title share one slot,
        // and the later one stays.
        for (const json &question : (*document)["questions"])
            m_questions[{QString::fromStdString(text(question, "questionContentID")), QString::fromStdString(text(question, "title"))}] =
                asQuestion(question);
        m_listening[testId] = Test{(*document)["title"], (*document)["questions"]};
    }
    return true;
}

void ContentLibrary::indexQuestions(const json &sections)
{
    for (const json &section : sections) {
        // A section without a quizDetails list is passed over silently and does not make the load
        // fail.
        if (!section.is_object() || !section.contains("quizDetails") || !section["quizDetails"].is_array())
            continue;
        // These questions are indexed unchanged, unlike Listening questions, which go through
        // asQuestion() first.
        for (const json &question : section["quizDetails"])
            m_questions[{QString::fromStdString(text(question, "quizContentID")), QString::fromStdString(text(question, "title"))}] =
                question;
    }
}

bool ContentLibrary::loadReading(const QString &dir, QString *error)
{
    for (const QString &name : jsonFiles(dir)) {
        auto document = readFile(QDir(dir).filePath(name), error);
        if (!document)
            return false;
        if (!(*document)["title"].is_object() || !(*document)["sections"].is_array()) {
            *error = QStringLiteral("%1: needs a \"title\" object and a \"sections\" list").arg(name);
            return false;
        }
        indexQuestions((*document)["sections"]);
        m_reading[QFileInfo(name).completeBaseName()] = Test{(*document)["title"], (*document)["sections"]};
    }
    return true;
}

bool ContentLibrary::loadQuizzes(const QString &dir, QString *error)
{
    for (const QString &name : jsonFiles(dir)) {
        auto document = readFile(QDir(dir).filePath(name), error);
        if (!document)
            return false;
        if (!(*document)["titles"].is_array() || !(*document)["quizzes"].is_object()) {
            *error = QStringLiteral("%1: needs a \"titles\" list and a \"quizzes\" object").arg(name);
            return false;
        }
        // The file name is the part label that quizTitles() is asked for, so "Part1.json" answers
        // "Part1".
        m_quizTitles[QFileInfo(name).completeBaseName()] = (*document)["titles"];
        // Quiz ids share one map across all files in the folder, so an id repeated in a later file
        // replaces the earlier quiz.
        for (const auto &quiz : (*document)["quizzes"].items()) {
            indexQuestions(quiz.value());
            m_quizzes[QString::fromStdString(quiz.key())] = quiz.value();
        }
    }
    return true;
}

bool ContentLibrary::loadVocab(const QString &dir, QString *error)
{
    for (const QString &name : jsonFiles(dir)) {
        auto document = readFile(QDir(dir).filePath(name), error);
        if (!document)
            return false;
        const QString base = QFileInfo(name).completeBaseName();
        // This one file maps words straight to lists and has no catalogue, so it must leave the
        // loop before the catalogue check below. Entries that are not lists are dropped.
        if (base == QLatin1String("meanings")) {
            for (const auto &entry : document->items()) {
                // Lower case is made through QString so that letters outside ASCII are folded too,
                // the same way meanings() folds the word it looks up.
                if (entry.value().is_array())
                    m_meanings[QString::fromStdString(entry.key()).toLower().toStdString()] = entry.value();
            }
            continue;
        }
        if (!(*document)["catalogue"].is_array() || !(*document)["lists"].is_object()) {
            *error = QStringLiteral("%1: needs a \"catalogue\" list and a \"lists\" object").arg(name);
            return false;
        }
        m_catalogues[base] = (*document)["catalogue"];
        // List names are shared by all catalogues; a name used twice keeps the list loaded last.
        for (const auto &list : (*document)["lists"].items())
            m_wordLists[QString::fromStdString(list.key())] = list.value();
    }
    return true;
}

bool ContentLibrary::loadCourses(const QString &dir, QString *error)
{
    for (const QString &name : jsonFiles(dir)) {
        auto document = readFile(QDir(dir).filePath(name), error);
        if (!document)
            return false;
        if (!(*document)["course"].is_string() || !(*document)["records"].is_array()) {
            *error = QStringLiteral("%1: needs a \"course\" text and a \"records\" list").arg(name);
            return false;
        }
        // Courses are keyed by the "course" text inside the document, not by the file name as
        // tests are.
        m_courses[QString::fromStdString((*document)["course"].get<std::string>())] = (*document)["records"];
        // Videos are optional: a course file without them loads all the same.
        if ((*document)["videos"].is_object()) {
            for (const auto &video : (*document)["videos"].items())
                m_videos[QString::fromStdString(video.key())] = video.value();
        }
    }
    return true;
}

json ContentLibrary::testTitles(const QString &section) const
{
    // Any section other than exactly "Listening" is answered with the Reading tests.
    const bool listening = section == QLatin1String("Listening");
    const auto &tests = listening ? m_listening : m_reading;
    const QString path = listening ? QStringLiteral("/addNewListeningRealTest/") : QStringLiteral("/addNewReading/");
    json titles = json::array();
    // The map yields ids in string order, so test "10" is listed before test "2". Each link is the
    // base, the section's path and the id.
    for (const auto &[testId, test] : tests)
        titles.push_back(withDetailsLink(test.title, (m_addresses.testLinkBase + path + testId).toStdString()));
    return titles;
}

const json *ContentLibrary::listeningQuestions(const QString &testId) const
{
    const auto found = m_listening.find(testId);
    return found == m_listening.end() ? nullptr : &found->second.body;
}

const json *ContentLibrary::sections(const QString &testId) const
{
    // Reading tests are searched first, so a quiz with the same id as a Reading test is not
    // reachable here.
    if (const auto found = m_reading.find(testId); found != m_reading.end())
        return &found->second.body;
    if (const auto found = m_quizzes.find(testId); found != m_quizzes.end())
        return &found->second;
    return nullptr;
}

json ContentLibrary::quizTitles(const QString &part) const
{
    const auto found = m_quizTitles.find(part);
    return found == m_quizTitles.end() ? json::array() : found->second;
}

const json *ContentLibrary::question(const QString &contentId, const QString &title) const
{
    // Both parts must match exactly, including case and blanks.
    const auto found = m_questions.find({contentId, title});
    return found == m_questions.end() ? nullptr : &found->second;
}

json ContentLibrary::vocabCatalogue(const QString &name) const
{
    const auto found = m_catalogues.find(name);
    return found == m_catalogues.end() ? json::array() : found->second;
}

const json *ContentLibrary::vocabList(const QString &name) const
{
    const auto found = m_wordLists.find(name);
    return found == m_wordLists.end() ? nullptr : &found->second;
}

json ContentLibrary::meanings(const QString &word) const
{
    // The word is brought to the form of the stored keys: " Run " is looked up as "run".
    const std::string key = word.trimmed().toLower().toStdString();
    return m_meanings.contains(key) ? m_meanings[key] : json::array();
}

const json *ContentLibrary::courseRecords(const QString &course) const
{
    const auto found = m_courses.find(course);
    return found == m_courses.end() ? nullptr : &found->second;
}

const json *ContentLibrary::courseVideos(const QString &vdoName) const
{
    const auto found = m_videos.find(vdoName);
    return found == m_videos.end() ? nullptr : &found->second;
}

} // namespace quintavel::devserver
