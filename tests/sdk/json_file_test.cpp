#include "sdk/json_file.h"

#include <string>

#include <gtest/gtest.h>

namespace sdk {
namespace {

std::string Nested(int levels) { return "{\"a\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}"; }

TEST(JsonFileTest, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
    nlohmann::json object;
    std::string error;
    EXPECT_TRUE(ParseJsonObject(Nested(kMaxJsonDepth), object, error)) << error;
    EXPECT_FALSE(ParseJsonObject(Nested(kMaxJsonDepth + 1), object, error));
    EXPECT_EQ(error, "it is nested deeper than 32 levels");
    EXPECT_FALSE(ParseJsonObject(Nested(100000), object, error));
}

TEST(JsonFileTest, BracketsInsideStringsAreNotNesting) {
    nlohmann::json object;
    std::string error;
    const std::string text = "{\"a\": \"" + std::string(100, '[') + "\\\"" + std::string(100, '{') + "\"}";
    ASSERT_TRUE(ParseJsonObject(text, object, error)) << error;
    EXPECT_EQ(object["a"].get<std::string>().size(), 201u);
}

TEST(JsonFileTest, UnknownKeysAreWarningsNamingThem) {
    JsonProblems problems;
    WarnUnknownKeys(nlohmann::json::parse(R"({"fillRate": 1, "fillrate": 2})"), {"fillRate"}, "\"mediation\": ", problems);
    EXPECT_TRUE(problems.errors.empty());
    EXPECT_EQ(problems.warnings, std::vector<std::string>{"\"mediation\": unknown key \"fillrate\" (ignored)"});
}

} // namespace
} // namespace sdk
