#include "VocabList.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quintavel::core {

VocabList VocabList::fromJson(const nlohmann::json &json)
{
    if (!json.is_object() || !json.contains("word") || !json["word"].is_string())
        throw std::invalid_argument("word item without a text word");
    return {QString::fromStdString(json["word"].get<std::string>())};
}

} // namespace quintavel::core
