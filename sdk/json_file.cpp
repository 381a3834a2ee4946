#include "sdk/json_file.h"

#include "engine/text_file.h"

namespace sdk {
namespace {

// The deepest nesting of arrays and objects, counted outside strings.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

bool ParseJsonObject(std::string_view text, nlohmann::json& object, std::string& error) {
    if (NestingDepth(text) > kMaxJsonDepth) {
        error = "it is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        error = "it is not valid JSON";
        return false;
    }
    if (!parsed.is_object()) {
        error = "it is not a JSON object";
        return false;
    }
    object = std::move(parsed);
    return true;
}

bool ReadJsonObject(const std::filesystem::path& file, nlohmann::json& object, std::string& error) {
    std::string text;
    std::string why;
    if (!engine::ReadTextFile(file, text, why) || !ParseJsonObject(text, object, why)) {
        error = "'" + file.string() + "': " + why;
        return false;
    }
    return true;
}

void WarnUnknownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                     std::string_view where, JsonProblems& problems) {
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (std::string_view name : known) found = found || name == key;
        if (!found) problems.warnings.push_back(std::string(where) + "unknown key \"" + key + "\" (ignored)");
    }
}

std::string JsonTypeName(const nlohmann::json& value) {
    if (value.is_string()) return "a string";
    if (value.is_boolean()) return "true or false";
    if (value.is_number()) return "a number";
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    return "null";
}

} // namespace sdk
