#pragma once
// Parses JSON text for config assets and settings files and, when the text cannot be used, says where: the
// key path of the value being read ("_levels[2].name", empty at the top level) and the problem, including
// numbers too large for a double, which the plain parser reports as an exception without a location.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonTextParser {
public:
    struct Outcome {
        /// The document; empty when the text is not usable JSON.
        std::optional<nlohmann::json> json;
        /// Where the text went wrong (a dotted key path with [index]) and what is wrong there.
        std::string key;
        std::string problem;
    };

    static Outcome Parse(const std::string& text);
};

} // namespace engine
