// Textures by name: a file that loads, one that does not, and none.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/render/offscreen_context.h"
#include "platform/files/png_file.h"
#include "platform/render/texture_cache.h"
#include "platform/render/texture_pattern.h"

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = platform::OffscreenContext::Open(error);
        if (!context_) GTEST_SKIP() << "no offscreen OpenGL: " << error;
        dir_ = std::filesystem::temp_directory_path() / ("caretaker-textures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "textures");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The texel at the bottom-left corner of a texture.
    static glm::vec3 Corner(unsigned texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        GLint width = 0;
        GLint height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(width * height) * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return glm::vec3(texels[0], texels[1], texels[2]) / 255.0f;
    }

    std::unique_ptr<platform::OffscreenContext> context_;
    std::filesystem::path dir_;
};

TEST_F(TextureCacheTest, AFileThatLoadsIsUsed) {
    std::string error;
    const std::vector<std::uint8_t> red(4 * 4 * 4, 0);
    std::vector<std::uint8_t> pixels = red;
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;
    ASSERT_TRUE(platform::WritePng(dir_ / "textures" / "Red.png", 4, 4, pixels, error)) << error;
    engine::CapturingLogSink log;
    platform::TextureCache cache(dir_);
    const glm::vec3 corner = Corner(cache.Get("Red"));
    EXPECT_NEAR(corner.r, 1, 0.01);
    EXPECT_NEAR(corner.g, 0, 0.01);
    EXPECT_FALSE(log.ContainsSubstring("Red"));
}

// A broken file is told once, as a warning naming it, and the name's pattern stands in.
TEST_F(TextureCacheTest, AFileThatDoesNotLoadIsLoggedOnceAndThePatternStandsIn) {
    std::ofstream(dir_ / "textures" / "Poster_Sea.png") << "not a picture";
    engine::CapturingLogSink log;
    platform::TextureCache cache(dir_);
    const unsigned first = cache.Get("Poster_Sea");
    EXPECT_EQ(cache.Get("Poster_Sea"), first);
    ASSERT_NE(first, 0u);

    int warnings = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Warning && line.text.find("Poster_Sea.png") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);

    std::vector<std::uint8_t> pattern;
    platform::MakePattern("Poster_Sea", platform::kPatternSize, pattern);
    // The pattern's bottom row is the texture's first (files and patterns are top row first).
    const std::size_t bottomLeft = static_cast<std::size_t>(platform::kPatternSize - 1) * platform::kPatternSize * 4;
    const glm::vec3 expected = glm::vec3(pattern[bottomLeft], pattern[bottomLeft + 1], pattern[bottomLeft + 2]) / 255.0f;
    const glm::vec3 corner = Corner(first);
    EXPECT_NEAR(corner.r, expected.r, 0.02);
    EXPECT_NEAR(corner.g, expected.g, 0.02);
    EXPECT_NEAR(corner.b, expected.b, 0.02);
}

TEST_F(TextureCacheTest, NoFileIsTheNamesPatternToldOnceAsInformation) {
    engine::CapturingLogSink log;
    platform::TextureCache cache(dir_);
    cache.Get("Dirt");
    cache.Get("Dirt");
    int lines = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.text.find("'Dirt'") != std::string::npos) {
            ++lines;
            EXPECT_EQ(line.level, engine::LogLevel::Info);
        }
    EXPECT_EQ(lines, 1);
}

} // namespace
