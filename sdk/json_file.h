#pragma once
// Settings files are JSON objects from outside the game: read without
// exceptions, and refused when nested deeper than anything the game reads
// (a deep file would take the stack down wherever it is walked or written out).

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

constexpr int kMaxJsonDepth = 32;

// What a reader found wrong in a settings object: errors make the value
// unusable (a wrong type, a number out of range), warnings are kept going
// past (an unknown key, most likely a typo).
struct JsonProblems {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// Parses `text` into `object`; false with `error` set when it is not a JSON
// object or is nested deeper than kMaxJsonDepth. A key given twice in one
// object keeps its last value, and is a warning in `problems` when given.
[[nodiscard]] bool ParseJsonObject(std::string_view text, nlohmann::json& object, std::string& error,
                                   JsonProblems* problems = nullptr);

// Reads and parses the file; `error` names the file.
[[nodiscard]] bool ReadJsonObject(const std::filesystem::path& file, nlohmann::json& object, std::string& error,
                                  JsonProblems* problems = nullptr);

// Adds a warning for every key of `object` not among `known`; `where` prefixes it.
void WarnUnknownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                     std::string_view where, JsonProblems& problems);

// "a string", "a number", ... for messages about a value of the wrong type.
std::string JsonTypeName(const nlohmann::json& value);

} // namespace sdk
