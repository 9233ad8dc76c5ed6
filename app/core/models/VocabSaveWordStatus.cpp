#include "VocabSaveWordStatus.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quintavel::core {

VocabSaveWordStatus VocabSaveWordStatus::fromJson(const nlohmann::json &json)
{
    if (!json.is_object() || !json.contains("status") || !json["status"].is_string())
        throw std::invalid_argument("status reply without a text status");
    return {QString::fromStdString(json["status"].get<std::string>())};
}

} // namespace quintavel::core
