// Textures by name: a file that loads, one that does not, and none.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "platform/render/generated_image.h"
#include "platform/render/images_made_ahead.h"
#include "platform/render/offscreen_context.h"
#include "platform/files/png_file.h"
#include "platform/render/surface_library.h"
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

    // Every level of a texture, as the driver holds it.
    static std::vector<platform::MipLevel> Levels(unsigned texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        std::vector<platform::MipLevel> levels;
        for (int level = 0;; ++level) {
            platform::MipLevel read;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &read.width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &read.height);
            if (read.width == 0) return levels;
            read.texels.resize(static_cast<std::size_t>(read.width * read.height) * 4);
            glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, read.texels.data());
            levels.push_back(std::move(read));
        }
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
    cache.Get("Moss");
    cache.Get("Moss");
    int lines = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.text.find("'Moss'") != std::string::npos) {
            ++lines;
            EXPECT_EQ(line.level, engine::LogLevel::Info);
        }
    EXPECT_EQ(lines, 1);
}

// A surface is made in code and says nothing; a file of its name still wins.
TEST_F(TextureCacheTest, ASurfaceIsMadeSilentlyAndAFileOfItsNameOverridesIt) {
    engine::CapturingLogSink log;
    {
        platform::TextureCache cache(dir_);
        const glm::vec3 grass = Corner(cache.Get("Grass"));
        EXPECT_GT(grass.g, 0.4f) << "grey-to-white, for the colour to tint";
        EXPECT_FALSE(log.ContainsSubstring("Grass"));
    }
    std::string error;
    std::vector<std::uint8_t> blue(4 * 4 * 4, 0);
    for (std::size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    ASSERT_TRUE(platform::WritePng(dir_ / "textures" / "Grass.png", 4, 4, blue, error)) << error;
    platform::TextureCache cache(dir_);
    const glm::vec3 corner = Corner(cache.Get("Grass"));
    EXPECT_NEAR(corner.r, 0, 0.01);
    EXPECT_NEAR(corner.b, 1, 0.01);
}

// A pipe or a directory where a texture file would be is never opened (a pipe
// with no writer would block the frame forever): warned about once, and the
// generated image stands in.
TEST_F(TextureCacheTest, APipeOrADirectoryInPlaceOfAFileIsNotOpened) {
    ASSERT_EQ(::mkfifo((dir_ / "textures" / "Water.png").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_ / "textures" / "Poster_Sea.png");
    engine::CapturingLogSink log;
    platform::TextureCache cache(dir_);
    EXPECT_NE(cache.Get("Water"), 0u);
    EXPECT_NE(cache.Get("Poster_Sea"), 0u);
    int warnings = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Warning && line.text.find("not a regular file") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2);
}

// World surfaces are filtered trilinearly across mipmaps; a single texel or a
// particle's spot has no mipmaps to make.
TEST_F(TextureCacheTest, SurfacesAreMipmappedAndTinyTexturesAreNot) {
    platform::TextureCache cache(dir_);
    const auto minFilter = [](unsigned texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        return filter;
    };
    EXPECT_EQ(minFilter(cache.Get("Brick")), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(minFilter(cache.white()), GL_LINEAR);
    EXPECT_EQ(minFilter(cache.dot()), GL_LINEAR);
}

// What a loaded scene names is made at once, before anything is drawn, and
// only once per scene; a camera's target is its own and is not made.
TEST_F(TextureCacheTest, PreloadMakesTheLoadedScenesTexturesAndEverySurfaceOnce) {
    engine::Engine engine;
    engine.scenes().Add("Yard", [](engine::Scene& scene) {
        engine::GameObject& wall = scene.CreateObject("Wall");
        wall.AddComponent<engine::MeshFilter>();
        auto& look = wall.AddComponent<engine::MeshRenderer>();
        look.sharedMaterials = {engine::MakeMaterial("Wall")};
        look.sharedMaterials[0]->SetMainTexture(engine::MakeTexture("Poster_Sea"));
        engine::GameObject& sign = scene.CreateObject("Sign");
        sign.AddComponent<engine::Image>().sprite = engine::MakeSprite("Moss");
        sign.SetActive(false); // hidden things are shown later, so they count too
        scene.CreateObject("Map Camera").AddComponent<engine::Camera>().targetTexture = engine::MakeTexture("MapView");
    });
    engine.LoadSceneNow("Yard");
    platform::TextureCache cache(dir_);
    cache.PreloadFor(engine);
    EXPECT_EQ(cache.size(), platform::SurfaceNames().size() + 2);

    engine::CapturingLogSink log;
    cache.PreloadFor(engine);
    cache.Get("Poster_Sea");
    cache.Get("Moss");
    EXPECT_EQ(cache.size(), platform::SurfaceNames().size() + 2) << "nothing more made";
    EXPECT_TRUE(log.Lines().empty());
}

// The mipmaps are made beforehand, off the drawing thread: the texture holds
// every level down to one texel, each what the driver's own mipmaps would be
// but for rounding.
TEST_F(TextureCacheTest, ASurfaceHoldsItsWholeMipChainAsTheDriverWouldMakeIt) {
    platform::TextureCache cache(dir_);
    const std::vector<platform::MipLevel> levels = Levels(cache.Get("Brick"));
    ASSERT_EQ(levels.size(), 9u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].width, platform::kSurfaceSize >> i);
        EXPECT_EQ(levels[i].height, platform::kSurfaceSize >> i);
    }
    // The driver's own, from the same picture.
    unsigned driven = 0;
    glGenTextures(1, &driven);
    glBindTexture(GL_TEXTURE_2D, driven);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, levels[0].width, levels[0].height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 levels[0].texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    const std::vector<platform::MipLevel> expected = Levels(driven);
    glDeleteTextures(1, &driven);
    ASSERT_EQ(expected.size(), levels.size());
    // The driver rounds a little upward at each halving, the mean kept here
    // does not: the two drift apart by rounding alone, at most a step a level
    // anywhere and half a step a level on average.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        int worst = 0;
        double total = 0;
        for (std::size_t t = 0; t < levels[i].texels.size(); ++t) {
            const int difference = std::abs(levels[i].texels[t] - expected[i].texels[t]);
            worst = std::max(worst, difference);
            total += difference;
        }
        EXPECT_LE(worst, static_cast<int>(i)) << "level " << i;
        EXPECT_LE(total / static_cast<double>(levels[i].texels.size()), 0.5 * static_cast<double>(i)) << "level " << i;
    }
}

// A file of any size gets its whole chain too, so the texture is complete and samples.
TEST_F(TextureCacheTest, AFileOfOddSizeIsMipmappedDownToOneTexel) {
    std::string error;
    std::vector<std::uint8_t> pixels(100 * 60 * 4, 200);
    ASSERT_TRUE(platform::WritePng(dir_ / "textures" / "Sign.png", 100, 60, pixels, error)) << error;
    platform::TextureCache cache(dir_);
    const std::vector<platform::MipLevel> levels = Levels(cache.Get("Sign"));
    const std::vector<std::pair<int, int>> sizes = {{100, 60}, {50, 30}, {25, 15}, {12, 7}, {6, 3}, {3, 1}, {1, 1}};
    ASSERT_EQ(levels.size(), sizes.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].width, sizes[i].first) << "level " << i;
        EXPECT_EQ(levels[i].height, sizes[i].second) << "level " << i;
        EXPECT_EQ(levels[i].texels[0], 200) << "level " << i;
    }
}

// Made ahead on other threads or made here, a surface is the same picture;
// and a file of its name still wins over the one made ahead.
TEST_F(TextureCacheTest, ASurfaceMadeAheadIsTheSamePictureAndAFileStillWins) {
    std::vector<platform::MipLevel> onDemand;
    {
        platform::TextureCache cache(dir_);
        onDemand = Levels(cache.Get("Stone"));
    }
    platform::ImagesMadeAhead ahead(dir_ / "elsewhere", {"Stone", "Grass"});
    std::string error;
    std::vector<std::uint8_t> blue(4 * 4 * 4, 0);
    for (std::size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    ASSERT_TRUE(platform::WritePng(dir_ / "textures" / "Grass.png", 4, 4, blue, error)) << error;
    platform::TextureCache cache(dir_);
    const std::vector<platform::MipLevel> madeAhead = Levels(cache.Get("Stone"));
    ASSERT_EQ(madeAhead.size(), onDemand.size());
    for (std::size_t i = 0; i < madeAhead.size(); ++i) EXPECT_TRUE(madeAhead[i].texels == onDemand[i].texels) << "level " << i;
    EXPECT_FALSE(ahead.Take("Stone")) << "the cache took it";

    const glm::vec3 corner = Corner(cache.Get("Grass"));
    EXPECT_NEAR(corner.b, 1, 0.01);
    EXPECT_TRUE(ahead.Take("Grass")) << "left to the file, untaken";
}

} // namespace
