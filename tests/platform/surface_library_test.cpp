// The surfaces made in code: each tiles, is its own, and is what the scenes name.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/generated_image.h"
#include "platform/render/surface_library.h"
#include "engine/render/model.h"
#include "scenes/models/models.h"
#include "scenes/surfaces.h"

namespace {

using platform::GeneratedImage;

// Mean absolute difference of two columns (or rows) of an image, in 0..255 over RGBA.
double LineDifference(const GeneratedImage& image, int a, int b, bool columns) {
    double sum = 0;
    const int n = columns ? image.height : image.width;
    for (int i = 0; i < n; ++i) {
        const int ia = columns ? i * image.width + a : a * image.width + i;
        const int ib = columns ? i * image.width + b : b * image.width + i;
        for (int c = 0; c < 4; ++c)
            sum += std::abs(image.rgba[static_cast<std::size_t>(ia) * 4 + c] - image.rgba[static_cast<std::size_t>(ib) * 4 + c]);
    }
    return sum / (n * 4);
}

// The last line against the first, as the repeat puts them side by side, is no
// rougher than the roughest neighbouring pair inside the image.
void ExpectWraps(const GeneratedImage& image, bool columns) {
    const int size = columns ? image.width : image.height;
    double roughest = 0;
    for (int i = 0; i + 1 < size; ++i) roughest = std::max(roughest, LineDifference(image, i, i + 1, columns));
    EXPECT_LE(LineDifference(image, size - 1, 0, columns), roughest) << (columns ? "left and right" : "top and bottom");
}

double MeanValue(const GeneratedImage& image, int channel) {
    double sum = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < image.rgba.size(); i += 4) sum += image.rgba[i];
    return sum / (static_cast<double>(image.rgba.size()) / 4) / 255;
}

class EverySurface : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EverySurface, IsGeneratedTilesBothWaysAndIsLightEnoughToTint) {
    const GeneratedImage image = platform::GenerateImage(GetParam());
    ASSERT_EQ(image.source, platform::ImageSource::Surface);
    ASSERT_EQ(image.width, platform::kSurfaceSize);
    ASSERT_EQ(image.height, platform::kSurfaceSize);
    ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width * image.height * 4));
    ExpectWraps(image, true);
    ExpectWraps(image, false);
    // A grey-to-white image: the material's colour gives the hue, so it must not come out dark.
    EXPECT_GT(MeanValue(image, 0), 0.5);
    EXPECT_NEAR(MeanValue(image, 0), MeanValue(image, 2), 0.12) << "near grey";
    // The same every run: nothing random but the name.
    EXPECT_EQ(platform::GenerateImage(GetParam()).rgba, image.rgba);
}

INSTANTIATE_TEST_SUITE_P(SurfaceLibrary, EverySurface, ::testing::ValuesIn(platform::SurfaceNames()),
                         [](const auto& info) { return std::string(info.param); });

TEST(SurfaceLibrary, NoTwoSurfacesLookAlike) {
    const auto names = platform::SurfaceNames();
    std::vector<GeneratedImage> images;
    for (std::string_view name : names) images.push_back(platform::GenerateImage(name));
    for (std::size_t a = 0; a < images.size(); ++a)
        for (std::size_t b = a + 1; b < images.size(); ++b) {
            double sum = 0;
            for (std::size_t i = 0; i < images[a].rgba.size(); ++i)
                sum += std::abs(images[a].rgba[i] - images[b].rgba[i]);
            EXPECT_GT(sum / static_cast<double>(images[a].rgba.size()), 4) << names[a] << " and " << names[b];
        }
}

// A layer over a thing to clean shows it through where the dust is thin; every other surface is opaque.
TEST(SurfaceLibrary, OnlyDustAndDirtLetWhatIsUnderThemShowThrough) {
    for (std::string_view name : platform::SurfaceNames()) {
        SCOPED_TRACE(std::string(name));
        const GeneratedImage image = platform::GenerateImage(name);
        std::uint8_t least = 255;
        std::uint8_t most = 0;
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
            least = std::min(least, image.rgba[i]);
            most = std::max(most, image.rgba[i]);
        }
        if (name == surface::kDust || name == surface::kDirt) {
            EXPECT_LT(least, 140) << "thin places";
            EXPECT_GT(most, 200) << "thick places";
        } else {
            EXPECT_EQ(least, 255);
        }
    }
}

TEST(SurfaceLibrary, WetPaintIsDarkerThanDryAndGlossier) {
    const GeneratedImage wet = platform::GenerateImage(surface::kPaintWet);
    const GeneratedImage dry = platform::GenerateImage(surface::kPaintDry);
    EXPECT_LT(MeanValue(wet, 0), MeanValue(dry, 0) - 0.1);
    // Gloss: highlights brighter than anything on the dry coat.
    const auto brightest = [](const GeneratedImage& image) {
        std::uint8_t most = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) most = std::max(most, image.rgba[i]);
        return most;
    };
    EXPECT_GE(brightest(wet), brightest(dry));
}

// Every name the scenes use is one the platform makes, not a stand-in pattern.
TEST(SurfaceLibrary, EveryNameTheScenesUseIsASurface) {
    for (std::string_view name :
         {surface::kGrass, surface::kPaving, surface::kPath, surface::kWood, surface::kBrick, surface::kPlaster,
          surface::kMetal, surface::kStone, surface::kWater, surface::kRoofTiles, surface::kGlass, surface::kFabric,
          surface::kDust, surface::kDirt, surface::kPaintWet, surface::kPaintDry}) {
        EXPECT_EQ(platform::GenerateImage(name).source, platform::ImageSource::Surface) << name;
    }
    EXPECT_EQ(platform::GenerateImage("Poster_Sea").source, platform::ImageSource::Pattern);
}

} // namespace

TEST(SurfaceLibrary, EverySurfaceAModelNamesIsASurface) {
    RegisterModels();
    ASSERT_GT(engine::ModelLibrary::Count(), 0u);
    for (const engine::ModelDesign* model : engine::ModelLibrary::All()) {
        for (const engine::PartDesign& part : model->parts) {
            if (part.surface.empty()) continue;
            EXPECT_EQ(platform::GenerateImage(part.surface).source, platform::ImageSource::Surface)
                << model->name << " names '" << part.surface << "'";
        }
    }
}
