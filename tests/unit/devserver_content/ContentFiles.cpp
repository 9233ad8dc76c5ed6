/*
 * Finds and parses the demo content's JSON files and answers small questions about the texts in
 * them. jsonFiles() returns paths relative to contentDir(), the form load() takes, so a test can
 * pass one straight to the other. The text checks work on raw UTF-8 bytes and keep no state.
 */
#include "ContentFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace content {

fs::path contentDir() { return fs::path(QUINTAVEL_SOURCE_DIR) / "devserver" / "content"; }

fs::path mediaDir() { return fs::path(QUINTAVEL_MEDIA_DIR); }

json load(const fs::path &relative) {
    std::ifstream in(contentDir() / relative);
    if (!in) throw std::runtime_error("cannot open " + relative.string());
    return json::parse(in);
}

std::vector<fs::path> jsonFiles(const std::string &folder) {
    std::vector<fs::path> out;
    for (const auto &entry : fs::directory_iterator(contentDir() / folder))
        if (entry.path().extension() == ".json") out.push_back(fs::relative(entry.path(), contentDir()));
    // Directory order is unspecified; sorting keeps the order of the tests made from these files
    // stable.
    std::sort(out.begin(), out.end());
    return out;
}

void collectTexts(const json &value, std::vector<std::string> &out) {
    if (value.is_string()) {
        out.push_back(value.get<std::string>());
    } else if (value.is_object()) {
        for (const auto &item : value.items()) {
            // Keys count as texts too, so a media reference used as a key is found.
            out.push_back(item.key());
            collectTexts(item.value(), out);
        }
    } else if (value.is_array()) {
        for (const auto &item : value) collectTexts(item, out);
    }
}

bool hasThai(const std::string &utf8) {
    // Thai block U+0E00-U+0E7F is E0 B8 80 - E0 B9 BF in UTF-8.
    for (size_t k = 0; k + 1 < utf8.size(); ++k) {
        const auto a = static_cast<unsigned char>(utf8[k]);
        const auto b = static_cast<unsigned char>(utf8[k + 1]);
        if (a == 0xE0 && (b == 0xB8 || b == 0xB9)) return true;
    }
    return false;
}

bool explainsInThai(const std::string &answerScript) {
    std::string rest = answerScript;
    // "เฉลย: A" leaves ": A", which has no Thai and so is no explanation.
    for (const std::string label : {"เฉลย", "คำแปล:"})
        for (auto at = rest.find(label); at != std::string::npos; at = rest.find(label)) rest.erase(at, label.size());
    return hasThai(rest);
}

bool hasLatinWord(const std::string &text) {
    int run = 0;
    for (char c : text) {
        // Anything but a letter restarts the count: "Part" reaches 4, "A, B" never passes 1.
        run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
        if (run >= 4) return true;
    }
    return false;
}

bool isTextOrNull(const json &value) { return value.is_string() || value.is_null(); }

int questionNumber(const json &question) {
    const auto title = question.value("title", std::string());
    const std::string prefix = "Question ";
    // rfind at position 0 is a prefix test. "Question 12" gives 12; "Question " and "Question 12a"
    // give -1.
    if (title.rfind(prefix, 0) != 0 || title.size() == prefix.size()) return -1;
    const auto digits = title.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return -1;
    return std::stoi(digits);
}

} // namespace content
