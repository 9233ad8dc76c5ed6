#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// Reads the dev server's demo content (devserver/content) for the checks of this suite.
namespace content {

using nlohmann::json;
namespace fs = std::filesystem;

fs::path contentDir();
fs::path mediaDir();
json load(const fs::path &relative);
std::vector<fs::path> jsonFiles(const std::string &folder); // sorted, relative to contentDir()

// Every text in a JSON value, depth first.
void collectTexts(const json &value, std::vector<std::string> &out);

bool hasThai(const std::string &utf8);
// Thai beyond the fixed labels of an answer script ("เฉลย", "คำแปล:"): an explanation in Thai.
bool explainsInThai(const std::string &answerScript);
bool hasLatinWord(const std::string &text);
bool isTextOrNull(const json &value);
int questionNumber(const json &question); // from "Question N"; -1 when the title is not of that form

} // namespace content
