/*
 * Turns the JSON text of a UI report into UiElement values and supplies the box and quad
 * arithmetic used on them. ReadUiReport loads the file's bytes and hands them to ParseUiReport,
 * which runs ReadElement on the array entries in order. ReadElement chains small field readers
 * that share one convention: return false and describe the fault in `problem`. The first fault
 * ends the parse, and its text gains the entry's index and name, then the file's path, on the way
 * out. The caller's vector is replaced only after the last entry has been read.
 */
#include "tests/screen/ui_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

using nlohmann::json;

// Boxes that don't overlap give an inverted or zero-width result, which Box::Empty() reports as
// empty; nothing is clamped here. {0,0,10,10} with {10,0,20,10} gives {10,0,10,10}, of width 0.
Box Intersection(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box Bounds(const Quad& quad) {
    // Starts from a real corner: starting from a zero box would stretch the bounds of a quad far
    // from the origin back to (0, 0).
    Box box{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (const glm::vec2& corner : quad) {
        box.x0 = std::min(box.x0, corner.x);
        box.y0 = std::min(box.y0, corner.y);
        box.x1 = std::max(box.x1, corner.x);
        box.y1 = std::max(box.y1, corner.y);
    }
    return box;
}

// The mean of the corners, so their order and direction don't matter.
glm::vec2 Centre(const Quad& quad) { return (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f; }

float Area(const Quad& quad) {
    // Shoelace over the corners in their listed order (they go round the quad).
    float twice = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const glm::vec2& a = quad[i];
        // The modulo pairs the last corner with the first, which closes the outline.
        const glm::vec2& b = quad[(i + 1) % quad.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sum's sign only tells which way the corners go round, so a mirrored quad has the same
    // area. For (10,50), (10,20), (110,20), (110,50) the terms are -300, -2000, 3300 and 5000;
    // they sum to 6000, giving 3000.
    return std::abs(twice) * 0.5f;
}

namespace {

// A number a float holds: finite and within its range (a wider one would not
// convert).
bool ToFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    const double wide = value.get<double>();
    // Must come before the cast, since converting a double outside float's range is undefined.
    // 1e39 is a valid double but stops here, and `out` keeps its old value.
    if (!std::isfinite(wide) || std::abs(wide) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(wide);
    return true;
}

// Each reader leaves the target alone when the key is absent or null, and
// returns false with `problem` set when the value is of the wrong kind.
bool ReadString(const json& entry, const char* key, std::string& value, std::string& problem) {
    const auto found = entry.find(key);
    if (found == entry.end() || found->is_null()) return true;
    if (!found->is_string()) {
        problem = std::string("\"") + key + "\" must be a string";
        return false;
    }
    value = found->get<std::string>();
    return true;
}

bool ReadNumber(const json& entry, const char* key, float& value, std::string& problem) {
    const auto found = entry.find(key);
    if (found == entry.end() || found->is_null()) return true;
    if (!ToFloat(*found, value)) {
        problem = std::string("\"") + key + "\" must be a number";
        return false;
    }
    return true;
}

bool ReadBool(const json& entry, const char* key, bool& value, std::string& problem) {
    const auto found = entry.find(key);
    if (found == entry.end() || found->is_null()) return true;
    if (!found->is_boolean()) {
        problem = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    value = found->get<bool>();
    return true;
}

// An array of `count` numbers.
bool Numbers(const json& value, std::size_t count, std::array<float, 4>& out) {
    // The exact size check keeps value[i] in range. `count` may be at most 4, the size of `out`.
    // When a later item fails, the earlier slots have already been written.
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!ToFloat(value[i], out[i])) return false;
    return true;
}

// `present` lets the caller tell a missing box from a given one and choose its own default. The
// edges are taken as they come, so an inverted box is accepted and counts as empty.
bool ReadBox(const json& entry, const char* key, Box& box, bool& present, std::string& problem) {
    const auto found = entry.find(key);
    present = found != entry.end() && !found->is_null();
    if (!present) return true;
    std::array<float, 4> v{};
    if (!Numbers(*found, 4, v)) {
        problem = std::string("\"") + key + "\" must be [x0, y0, x1, y1]";
        return false;
    }
    box = {v[0], v[1], v[2], v[3]};
    return true;
}

// Unlike the optional fields, a quad that is absent or null is an error.
bool ReadQuad(const json& entry, Quad& quad, std::string& problem) {
    const auto found = entry.find("quad");
    bool good = found != entry.end() && found->is_array() && found->size() == 4;
    // `good` in the condition stops at the first bad corner and keeps the indexing below from
    // running when the key is missing or the value isn't a four-item array.
    for (std::size_t i = 0; good && i < 4; ++i) {
        std::array<float, 4> corner{};
        good = Numbers((*found)[i], 2, corner);
        quad[i] = {corner[0], corner[1]};
    }
    if (!good) problem = "\"quad\" must be four [x, y] corners";
    return good;
}

bool ReadColor(const json& entry, glm::vec4& color, std::string& problem) {
    const auto found = entry.find("color");
    if (found == entry.end() || found->is_null()) return true;
    // The fourth slot starts at 1 and a three-number read never writes it, so [0.5, 0.25, 0]
    // becomes (0.5, 0.25, 0, 1).
    std::array<float, 4> v{0, 0, 0, 1};
    // Three channels are opaque.
    if (!Numbers(*found, 4, v) && !Numbers(*found, 3, v)) {
        problem = "\"color\" must be [r, g, b, a]";
        return false;
    }
    color = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadElement(const json& entry, UiElement& element, std::string& problem) {
    if (!entry.is_object()) {
        problem = "not an object";
        return false;
    }
    // Both are checked here because ReadString accepts an absent or null key and would let a
    // nameless entry through.
    const auto name = entry.find("name");
    const auto kind = entry.find("kind");
    if (name == entry.end() || !name->is_string() || kind == entry.end() || !kind->is_string()) {
        problem = "needs \"name\" and \"kind\" strings";
        return false;
    }
    bool hasClip = false;
    bool hasTextBounds = false;
    // The && chain stops at the first failure, so `problem` describes that one. The name is read
    // first so that an error in a later field can quote it.
    const bool read = ReadString(entry, "name", element.name, problem) &&
                      ReadString(entry, "kind", element.kind, problem) && ReadQuad(entry, element.quad, problem) &&
                      ReadBox(entry, "clip", element.clip, hasClip, problem) &&
                      ReadString(entry, "text", element.text, problem) &&
                      ReadNumber(entry, "fontSize", element.fontSize, problem) &&
                      ReadColor(entry, element.color, problem) && ReadString(entry, "sprite", element.sprite, problem) &&
                      ReadString(entry, "picture", element.picture, problem) &&
                      ReadBool(entry, "covered", element.covered, problem) &&
                      ReadBox(entry, "textBounds", element.textBounds, hasTextBounds, problem) &&
                      ReadString(entry, "label", element.label, problem) &&
                      ReadString(entry, "parent", element.parent, problem) &&
                      ReadString(entry, "owner", element.owner, problem);
    // The default needs the finished quad, so it waits until the chain has succeeded. A clip given
    // as an empty box is kept, not replaced.
    if (read && !hasClip) element.clip = Bounds(element.quad);
    return read;
}

} // namespace

bool ParseUiReport(std::string_view text, std::vector<UiElement>& elements, std::string& error) {
    // The final false turns exceptions off: malformed text, including empty text, comes back as a
    // discarded value.
    const json report = json::parse(text.begin(), text.end(), nullptr, false);
    if (report.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!report.is_array()) {
        error = "not a JSON array of elements";
        return false;
    }
    // Entries collect in a local vector, so a failure part way leaves the caller's `elements` as
    // they were.
    std::vector<UiElement> read;
    read.reserve(report.size());
    for (std::size_t i = 0; i < report.size(); ++i) {
        UiElement& element = read.emplace_back();
        std::string problem;
        if (!ReadElement(report[i], element, problem)) {
            error = "element " + std::to_string(i);
            // The name is still empty when the entry failed before it was read, for example when
            // it isn't an object; then only the index identifies it.
            if (!element.name.empty()) error += " (\"" + element.name + "\")";
            error += ": " + problem;
            return false;
        }
    }
    elements = std::move(read);
    return true;
}

bool ReadUiReport(const std::filesystem::path& file, std::vector<UiElement>& elements, std::string& error) {
    // Binary mode passes the bytes on without newline translation.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "cannot open the UI report '" + file.string() + "'";
        return false;
    }
    // The extra parentheses round the first argument keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::string why;
    if (!ParseUiReport(text, elements, why)) {
        error = "the UI report '" + file.string() + "': " + why;
        return false;
    }
    return true;
}
