// Images made ahead on worker threads: the same picture as one made on
// demand, each handed out once, and files left to the file.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/images_made_ahead.h"
#include "platform/render/surface_library.h"

namespace {

using platform::ImagesMadeAhead;
using platform::PreparedImage;

class ImagesMadeAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets_ = std::filesystem::temp_directory_path() / ("caretaker-ahead-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets_ / "textures");
    }
    void TearDown() override { std::filesystem::remove_all(assets_); }

    std::filesystem::path assets_;
};

void ExpectSamePicture(const PreparedImage& a, const PreparedImage& b) {
    EXPECT_EQ(a.source, b.source);
    ASSERT_EQ(a.levels.size(), b.levels.size());
    for (std::size_t i = 0; i < a.levels.size(); ++i) {
        EXPECT_EQ(a.levels[i].width, b.levels[i].width) << "level " << i;
        EXPECT_EQ(a.levels[i].height, b.levels[i].height) << "level " << i;
        EXPECT_TRUE(a.levels[i].texels == b.levels[i].texels) << "level " << i;
    }
}

// A surface, a drawn picture, an icon and a name of no image (its pattern).
const std::vector<std::string> kNames = {"Brick", "Water", "Title", "Coin", "Poster_Sea"};

TEST_F(ImagesMadeAheadTest, AnImageMadeAheadIsTheOneMadeOnDemandWithItsWholeMipChain) {
    std::vector<PreparedImage> onDemand;
    for (const std::string& name : kNames) onDemand.push_back(platform::PrepareImage(name));
    ImagesMadeAhead ahead(assets_, kNames);
    ASSERT_EQ(ImagesMadeAhead::Offered(), &ahead);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        SCOPED_TRACE(kNames[i]);
        ExpectSamePicture(platform::PrepareImage(kNames[i]), onDemand[i]);
        ASSERT_GT(onDemand[i].levels.size(), 1u) << "mipmapped";
        EXPECT_EQ(onDemand[i].levels.back().width, 1);
        EXPECT_EQ(onDemand[i].levels.back().height, 1);
    }
    EXPECT_EQ(onDemand[0].source, platform::ImageSource::Surface);
    EXPECT_EQ(onDemand[2].source, platform::ImageSource::Picture);
    EXPECT_EQ(onDemand[4].source, platform::ImageSource::Pattern);
}

// Handed out once: a second ask, or a name never asked for, is made by whoever asks.
TEST_F(ImagesMadeAheadTest, EachImageIsTakenOnceAndOnlyNamesAskedForAreThere) {
    ImagesMadeAhead ahead(assets_, {"Grass", "Stone"});
    ahead.Add({"Grass", "Metal"}); // Grass only once
    for (const char* name : {"Grass", "Stone", "Metal"}) {
        SCOPED_TRACE(name);
        const std::optional<PreparedImage> taken = ahead.Take(name);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->levels[0].width, platform::kSurfaceSize);
        EXPECT_FALSE(ahead.Take(name));
    }
    EXPECT_FALSE(ahead.Take("Wood"));
    EXPECT_EQ(platform::PrepareImage("Wood").levels[0].width, platform::kSurfaceSize) << "made on demand";
}

// A file of that name wins in the texture cache, so its generated image is never made.
TEST_F(ImagesMadeAheadTest, ANameWithAFileIsNotMadeAhead) {
    std::ofstream(assets_ / "textures" / "Grass.png") << "a picture";
    ImagesMadeAhead ahead(assets_, {"Grass", "Stone"});
    EXPECT_FALSE(ahead.Take("Grass"));
    EXPECT_TRUE(ahead.Take("Stone"));
}

// Only the first alive is offered; when it goes, none is, and a run that ends
// early drops what it made without waiting for the rest.
TEST_F(ImagesMadeAheadTest, TheFirstAliveIsOfferedAndGoingAwayWithdrawsIt) {
    {
        ImagesMadeAhead first(assets_, {"Dust"});
        {
            ImagesMadeAhead second(assets_, {"Dirt"});
            EXPECT_EQ(ImagesMadeAhead::Offered(), &first);
        }
        EXPECT_EQ(ImagesMadeAhead::Offered(), &first);
    }
    EXPECT_EQ(ImagesMadeAhead::Offered(), nullptr);
    std::vector<std::string> every(platform::SurfaceNames().begin(), platform::SurfaceNames().end());
    { ImagesMadeAhead dropped(assets_, every); }
    EXPECT_EQ(ImagesMadeAhead::Offered(), nullptr);
}

} // namespace
