/*
 * Tests the parsing of JSON text into an object under a nesting limit, and the warnings for keys
 * that are repeated or unknown. ParseJsonObject returns false and fills the error text when it
 * refuses the input, while repeated keys only add warnings to an optional JsonProblems and do not
 * stop the parse. WarnUnknownKeys is a separate step over an object already parsed.
 */
#include "sdk/json_file.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace sdk {
namespace {

// The outer object is the first level and arrays make up the rest, so Nested(3) gives {"a": [[]]}.
// levels must be at least 1, because a negative count would turn into a huge string length.
std::string Nested(int levels) { return "{\"a\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}"; }

TEST(JsonFileTest, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
    nlohmann::json object;
    std::string error;
    EXPECT_TRUE(ParseJsonObject(Nested(kMaxJsonDepth), object, error)) << error;
    EXPECT_FALSE(ParseJsonObject(Nested(kMaxJsonDepth + 1), object, error));
    EXPECT_EQ(error, "it is nested deeper than 32 levels");
    // One level too many tests the boundary; this tests a depth at which recursion for each level
    // could exhaust the stack.
    EXPECT_FALSE(ParseJsonObject(Nested(100000), object, error));
}

TEST(JsonFileTest, BracketsInsideStringsAreNotNesting) {
    nlohmann::json object;
    std::string error;
    // The escaped quote in the middle keeps the string open. A scan that took it for the end would
    // count the 100 braces after it as nesting and refuse the text. The value is 100 + 1 + 100 =
    // 201 characters, as the escape becomes one.
    const std::string text = "{\"a\": \"" + std::string(100, '[') + "\\\"" + std::string(100, '{') + "\"}";
    ASSERT_TRUE(ParseJsonObject(text, object, error)) << error;
    EXPECT_EQ(object["a"].get<std::string>().size(), 201u);
}

TEST(JsonFileTest, UnknownKeysAreWarningsNamingThem) {
    JsonProblems problems;
    // Keys are compared with case, so "fillrate" is unknown beside "fillRate". The third argument
    // is put in front of the message to say where the key was found.
    WarnUnknownKeys(nlohmann::json::parse(R"({"fillRate": 1, "fillrate": 2})"), {"fillRate"}, "\"mediation\": ", problems);
    EXPECT_TRUE(problems.errors.empty());
    EXPECT_EQ(problems.warnings, std::vector<std::string>{"\"mediation\": unknown key \"fillrate\" (ignored)"});
}

// A key given twice keeps its last value and is one warning, whatever the
// number of repeats; the same key in two objects is no repeat.
struct Duplicates {
    const char* name;
    const char* text;
    std::vector<std::string> warnings;
};

// GoogleTest finds this by the argument's type and prints the case name instead of the struct's
// raw bytes.
void PrintTo(const Duplicates& duplicates, std::ostream* out) { *out << duplicates.name; }

class DuplicateKeysTest : public ::testing::TestWithParam<Duplicates> {};

TEST_P(DuplicateKeysTest, AreWarningsAndTheLastValueIsRead) {
    nlohmann::json object;
    std::string error;
    JsonProblems problems;
    ASSERT_TRUE(ParseJsonObject(GetParam().text, object, error, &problems)) << error;
    EXPECT_EQ(problems.warnings, GetParam().warnings);
    EXPECT_TRUE(problems.errors.empty());
    // Some cases have no "seed" at the top level. Where there is one, the text is written so that
    // its last value is 3.
    if (object.contains("seed")) {
        EXPECT_EQ(object["seed"], 3);
    }
}

// Warnings come in the order in which the repeats are met: in TwoKeys the second "b" precedes the
// second "a". A repeat inside a named object is prefixed with that object's key, while one inside
// an array element has no prefix.
INSTANTIATE_TEST_SUITE_P(
    Texts, DuplicateKeysTest,
    ::testing::Values(
        Duplicates{"None", R"({"seed": 3, "fillRate": 1})", {}},
        Duplicates{"AtTheTop", R"({"seed": 1, "fillRate": 1, "seed": 3})",
                   {"duplicate key \"seed\" (the last one is read)"}},
        Duplicates{"ThreeTimesIsOneWarning", R"({"seed": 1, "seed": 2, "seed": 3})",
                   {"duplicate key \"seed\" (the last one is read)"}},
        Duplicates{"Nested", R"({"mediation": {"seed": 1, "seed": 2}, "seed": 3})",
                   {"\"mediation\": duplicate key \"seed\" (the last one is read)"}},
        Duplicates{"AfterANestedObject", R"({"seed": 1, "mediation": {"seed": 2}, "seed": 3})",
                   {"duplicate key \"seed\" (the last one is read)"}},
        Duplicates{"InAnArray", R"({"list": [{"a": 1, "a": 2}, {"a": 3}]})",
                   {"duplicate key \"a\" (the last one is read)"}},
        Duplicates{"SameKeyInTwoObjects", R"({"mediation": {"seed": 1}, "secondNetwork": {"seed": 2}})", {}},
        Duplicates{"TwoKeys", R"({"a": 1, "b": 1, "b": 2, "a": 2})",
                   {"duplicate key \"b\" (the last one is read)", "duplicate key \"a\" (the last one is read)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonFileTest, DuplicatesNeedNoOneToHearThem) {
    nlohmann::json object;
    std::string error;
    // The problems argument is left out here, so the repeat has nowhere to be reported, and the
    // parse must still succeed with the last value.
    ASSERT_TRUE(ParseJsonObject(R"({"seed": 1, "seed": 3})", object, error)) << error;
    EXPECT_EQ(object["seed"], 3);
}

} // namespace
} // namespace sdk
