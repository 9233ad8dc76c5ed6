// Word lists with Thai meanings, and the two video courses with their lessons.
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <set>

using namespace content;

namespace {

// Follows each word from the catalogue entry to its list and on to the dictionary. The contains()
// checks are fatal because operator[] on a const JSON value must not be given a missing key.
TEST(Vocabulary, CataloguesListOnlyWordsTheDictionaryExplainsInThai) {
    const auto meanings = load("vocab/meanings.json");
    // Shared by both catalogues, so a word listed in both counts once towards the total.
    std::set<std::string> words;
    for (const auto *file : {"vocab/toeic.json", "vocab/oxford.json"}) {
        SCOPED_TRACE(file);
        const auto catalogue = load(file);
        ASSERT_FALSE(catalogue["catalogue"].empty());
        // New for each catalogue: a list name may occur in both files but not twice in one.
        std::set<std::string> names;
        for (const auto &entry : catalogue["catalogue"]) {
            for (const char *key : {"image", "name", "title"}) ASSERT_TRUE(entry[key].is_string()) << key;
            const auto name = entry["name"].get<std::string>();
            EXPECT_TRUE(names.insert(name).second) << "list name repeats: " << name;
            ASSERT_TRUE(catalogue["lists"].contains(name)) << name;
            const auto &list = catalogue["lists"][name];
            EXPECT_GE(list.size(), 10u) << name;
            for (const auto &word : list) {
                const auto text = word.get<std::string>();
                words.insert(text);
                // The dictionary's keys are lower case while the entry field keeps the list's
                // spelling: "Monday" is looked up as "monday", and its entry must read "Monday".
                std::string key = text;
                for (auto &c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                ASSERT_TRUE(meanings.contains(key)) << "no meaning for " << text;
                const auto &m = meanings[key];
                ASSERT_TRUE(m.is_array());
                ASSERT_FALSE(m.empty());
                // Just the first meaning of a word is checked; further ones may follow it.
                for (const char *field : {"entry", "pronunciation", "pos", "translation", "synonym", "ipa", "example"}) {
                    ASSERT_TRUE(m[0][field].is_string()) << text << " " << field;
                    EXPECT_FALSE(m[0][field].get<std::string>().empty()) << text << " " << field;
                }
                EXPECT_TRUE(hasThai(m[0]["translation"].get<std::string>())) << text;
                EXPECT_EQ(m[0]["entry"], text);
            }
        }
    }
    EXPECT_GE(words.size(), 300u);
}

// The file field both selects the JSON file and names the test, since the Thai screen title would
// not be accepted as a test name.
struct CourseCase {
    const char *file;
    const char *screenTitle;
    const char *course;
};

class Courses : public ::testing::TestWithParam<CourseCase> {};

// Checks the course's names, then resolves each lesson's link in videos to the reply that holds
// its video and document. Just the first record is looked at.
TEST_P(Courses, FourOrMoreLessonsEachWithVideoAndDocument) {
    const auto c = load(fs::path("courses") / (std::string(GetParam().file) + ".json"));
    EXPECT_EQ(c["screenTitle"], GetParam().screenTitle);
    EXPECT_EQ(c["course"], GetParam().course);
    ASSERT_FALSE(c["records"].empty());
    const auto &first = c["records"][0];
    ASSERT_TRUE(first["title"].is_string());
    // This title is reserved for a course that the app does not play.
    EXPECT_NE(first["title"], "English Grammar Course - Quintavel");
    const auto &list = first["list"];
    // Entry 0 is shown as the course header; lessons are entries 1..n.
    ASSERT_GE(list.size(), 5u);
    // Skipping the header is why five entries are asked for above: they make four lessons.
    for (size_t k = 1; k < list.size(); ++k) {
        const auto link = list[k]["link"].get<std::string>();
        SCOPED_TRACE(link);
        EXPECT_TRUE(list[k]["title"].is_string());
        EXPECT_TRUE(list[k]["id"].is_string());
        // The link doubles as the key of the lesson's reply, so changing one means changing the
        // other.
        ASSERT_TRUE(c["videos"].contains(link));
        const auto &reply = c["videos"][link];
        ASSERT_FALSE(reply.empty());
        ASSERT_FALSE(reply[0]["data"].empty());
        // The reply is an array whose first element holds a data array; both were checked for
        // being empty before this access.
        const auto &video = reply[0]["data"][0];
        for (const char *field : {"vdoLink", "topDescription", "PDFlink", "bottomDescription"})
            ASSERT_TRUE(video[field].is_string()) << field;
        // The two links must point into the media folder, whereas the descriptions need only be
        // text and may be empty.
        EXPECT_EQ(video["vdoLink"].get<std::string>().rfind("{media}/", 0), 0u);
        EXPECT_EQ(video["PDFlink"].get<std::string>().rfind("{media}/", 0), 0u);
    }
}

// A further course needs its own row here; its file is not picked up from the folder.
INSTANTIATE_TEST_SUITE_P(Demo, Courses,
                         ::testing::Values(CourseCase{"grammar", "เรียนแกรมม่า", "Free Grammar Course"},
                                           CourseCase{"part5", "เรียนตะลุยโจทย์พาร์ท 5", "TOEIC Learning Course"}),
                         [](const auto &info) { return std::string(info.param.file); });

} // namespace
