/*
 * Turns outside text into a JSON object and reports refusals through a return value and a message.
 * A scan measures the nesting first, then the parser runs with a callback that collects repeated
 * keys, and last the result must be an object. The caller's object is assigned only once these
 * have passed, so a refused text leaves it as it was. The file reader puts the path in front of
 * whichever reason stopped it.
 */
#include "sdk/json_file.h"

#include "engine/text_file.h"

#include <algorithm>

namespace sdk {
namespace {

// The deepest nesting of arrays and objects, counted outside strings.
int NestingDepth(std::string_view text) {
    // For {"a":[1,"]"]} the answer is 2, as the bracket inside the string is skipped. Closers
    // without an opener take depth below zero; the parser rejects such text itself.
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

// Notes every key met twice in the same object while the parser walks the text.
class DuplicateKeys {
public:
    explicit DuplicateKeys(std::vector<std::string>& found) : found_(found) {}

    // Returns true for every event, which tells the parser to keep the value: the callback
    // observes and filters nothing.
    bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::key) {
            Key(parsed.get<std::string>());
            lastKey_ = parsed.get<std::string>();
            return true;
        }
        // An object right after a key is that key's value; one in an array is nobody's.
        if (event == Event::object_start || event == Event::array_start) open_.push_back({lastKey_, {}});
        else if ((event == Event::object_end || event == Event::array_end) && !open_.empty()) open_.pop_back();
        // Any event but a key uses up the last key, so later array elements are not labelled with
        // it.
        lastKey_.clear();
        return true;
    }

private:
    // Arrays get an entry too, with no keys, so that each end event pops the entry of its own
    // start.
    struct Open {
        std::string key; // the key it is the value of; empty at the top and in arrays
        std::vector<std::string> keys;
    };

    void Key(const std::string& key) {
        if (open_.empty()) return;
        Open& object = open_.back();
        if (std::find(object.keys.begin(), object.keys.end(), key) == object.keys.end()) {
            object.keys.push_back(key);
            return;
        }
        // In {"a":{"b":1,"b":2}} the second b gives: "a": duplicate key "b" (the last one is
        // read).
        const std::string where = object.key.empty() ? "" : "\"" + object.key + "\": ";
        found_.push_back(where + "duplicate key \"" + key + "\" (the last one is read)");
    }

    // A reference, because the parser holds its own copy of this callback and the findings must
    // reach the caller's vector.
    std::vector<std::string>& found_;
    std::vector<Open> open_;
    std::string lastKey_;
};

} // namespace

bool ParseJsonObject(std::string_view text, nlohmann::json& object, std::string& error, JsonProblems* problems) {
    // Must come before the parse, so that no deeply nested value is ever built; 32 levels pass and
    // 33 are refused.
    if (NestingDepth(text) > kMaxJsonDepth) {
        error = "it is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    // Kept apart from problems until the parse has succeeded, so a refused text adds no warnings.
    std::vector<std::string> duplicates;
    // The final false turns parse exceptions off; bad text gives a discarded value instead.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), DuplicateKeys(duplicates), false);
    if (parsed.is_discarded()) {
        error = "it is not valid JSON";
        return false;
    }
    if (!parsed.is_object()) {
        error = "it is not a JSON object";
        return false;
    }
    object = std::move(parsed);
    // Each key once, however often it was repeated.
    if (problems)
        for (const std::string& duplicate : duplicates)
            if (std::find(problems->warnings.begin(), problems->warnings.end(), duplicate) == problems->warnings.end())
                problems->warnings.push_back(duplicate);
    return true;
}

bool ReadJsonObject(const std::filesystem::path& file, nlohmann::json& object, std::string& error,
                    JsonProblems* problems) {
    std::string text;
    std::string why;
    // The parse runs only if the read succeeded, and whichever step fails leaves its reason in
    // why.
    if (!engine::ReadTextFile(file, text, why) || !ParseJsonObject(text, object, why, problems)) {
        error = "'" + file.string() + "': " + why;
        return false;
    }
    return true;
}

// Looks only at the object's own keys; nested objects need a call of their own.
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
