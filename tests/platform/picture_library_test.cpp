// Every picture the game names is a real picture: the icon atlas packs each
// icon of the font once, in its own cell, with ink in it; the drawn title,
// logo and poster are pictures, not blank boxes; each name says what it is
// drawn from; and every name the shipped scenes hold resolves to a picture,
// never to the stand-in pattern.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/inventory/drink_script.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/food_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/rewards/daily_rewards_window.h"
#include "game/rewards/quest_manager.h"
#include "game/rewards/spin_wheel_controller.h"
#include "game/tasks/target_pointer.h"
#include "game/tasks/task_manager.h"
#include "platform/render/generated_image.h"
#include "platform/render/icon_atlas.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/picture_source.h"
#include "scenes/scene_list.h"

namespace {

using platform::AtlasRect;
using platform::IconAtlas;

// Edges are half open, so cells that only touch do not overlap: with a.x 0 and a.width 64, a
// neighbour at b.x 64 fails 64 < 64.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Texels of the rect with alpha over half.
int Inked(const IconAtlas& atlas, const AtlasRect& rect) {
    // The rect must lie within the atlas, since the index is not checked. Texels are four bytes
    // with alpha last, hence the + 3, and each comparison adds 0 or 1.
    int inked = 0;
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            inked += atlas.rgba()[static_cast<std::size_t>(y * IconAtlas::kSize + x) * 4 + 3] > 128;
    return inked;
}

TEST(IconAtlasTest, EveryIconOfTheFontHasItsOwnInkedCellInsideTheAtlas) {
    const IconAtlas& atlas = IconAtlas::Shared();
    // Asserted first, because without the font the atlas still fills its entries with shapes drawn
    // in code, and the checks below would then judge those instead.
    ASSERT_TRUE(atlas.fromFont()) << "the icon font is not installed at " << platform::IconFontPath();
    ASSERT_EQ(atlas.entries().size(), platform::CatalogIcons().size());
    for (std::size_t i = 0; i < atlas.entries().size(); ++i) {
        const auto& [glyph, rect] = atlas.entries()[i];
        EXPECT_GE(rect.x, 0);
        EXPECT_GE(rect.y, 0);
        EXPECT_LE(rect.x + rect.width, IconAtlas::kSize);
        EXPECT_LE(rect.y + rect.height, IconAtlas::kSize);
        // Starting at i + 1 compares each pair once and never a cell with itself.
        for (std::size_t j = i + 1; j < atlas.entries().size(); ++j)
            EXPECT_FALSE(Overlap(rect, atlas.entries()[j].second)) << glyph << " and " << atlas.entries()[j].first;
        // A glyph covers a good part of its cell, never all of it.
        const int inked = Inked(atlas, rect);
        // The limits are 5% and 90% of the cell in whole numbers: a 64 by 64 cell of 4096 texels
        // needs more than 204 inked and fewer than 3686.
        EXPECT_GT(inked, rect.width * rect.height / 20) << glyph;
        EXPECT_LT(inked, rect.width * rect.height * 9 / 10) << glyph;
    }
}

TEST(IconAtlasTest, WithoutTheFontEachIconIsAShapeDrawnInCodeAndThatIsLoggedOnce) {
    // The sink has to exist before the atlas is built, since the missing font is reported during
    // construction.
    engine::CapturingLogSink log;
    // A separate atlas, so the shared one keeps whatever it was built from.
    const IconAtlas atlas("/nonexistent/icons.ttf");
    EXPECT_FALSE(atlas.fromFont());
    int told = 0;
    // Counts matching lines rather than stopping at the first, so a message logged once per icon
    // would fail the check for exactly one.
    for (const auto& line : log.Lines()) told += line.text.find("No icon font") != std::string::npos;
    EXPECT_EQ(told, 1);
    ASSERT_EQ(atlas.entries().size(), platform::CatalogIcons().size());
    // A fixed floor of 400 inked texels, not a share of the cell as in the font test.
    for (const auto& [glyph, rect] : atlas.entries()) EXPECT_GT(Inked(atlas, rect), 400) << glyph;
}

// The expected source is a kind and a detail joined by a colon: an icon's glyph, a drawing's name,
// or the asked name itself when it falls back to a pattern.
struct SourceCase {
    const char* name;
    const char* source;
};

class PictureSourceTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(PictureSourceTest, SaysWhatTheNameIsDrawnFrom) { EXPECT_EQ(platform::PictureSourceOf(GetParam().name), GetParam().source); }

INSTANTIATE_TEST_SUITE_P(Names, PictureSourceTest,
                         ::testing::Values(SourceCase{"Coin", "icon:monetization_on"}, SourceCase{"Hand", "icon:touch_app"},
                                           SourceCase{"TargetArrow", "icon:arrow_forward"},
                                           SourceCase{"PlayerMarker", "icon:navigation"},
                                           SourceCase{"daily_reward_7", "icon:monetization_on"},
                                           SourceCase{"TaskIcon9", "icon:imagesearch_roller"},
                                           SourceCase{"Title", "drawn:title"}, SourceCase{"Logo", "drawn:logo"},
                                           SourceCase{"SunsetPicture", "drawn:sunset"},
                                           // Only a number after the stem.
                                           SourceCase{"daily_reward_", "pattern:daily_reward_"},
                                           SourceCase{"wheel_coins_x", "pattern:wheel_coins_x"},
                                           SourceCase{"NoSuchPicture", "pattern:NoSuchPicture"}, SourceCase{"", ""}));

// Distinct colours among the opaque pixels, and the share of clear ones.
struct Looks {
    // Counted after each channel is cut to 4 bits, so this is a number of clearly different
    // colours, not of exact RGB values.
    std::size_t colours = 0;
    // This share and the opaque one need not add up to 1: pixels with alpha from 16 to 240, such
    // as soft edges, are in neither.
    double clear = 0;
    double opaque = 0;
};
// Makes one pass over the RGBA bytes. An image without pixels would give 0 / 0, which is NaN, for
// both shares, and NaN fails the comparisons made with them.
Looks LooksOf(const platform::GeneratedImage& image) {
    std::set<std::uint32_t> colours;
    std::size_t clear = 0;
    std::size_t opaque = 0;
    const std::size_t pixels = image.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        if (p[3] < 16) ++clear;
        if (p[3] > 240) {
            ++opaque;
            // Packs the top 4 bits of each channel into 12 bits: (200, 100, 50) becomes 12, 6 and
            // 3, so 12 * 256 + 6 * 16 + 3 = 3171. Neighbouring shades mostly share a key, which
            // keeps faint noise from passing as many colours.
            colours.insert(static_cast<std::uint32_t>(p[0] >> 4 << 8 | p[1] >> 4 << 4 | p[2] >> 4));
        }
    }
    return {colours.size(), static_cast<double>(clear) / pixels, static_cast<double>(opaque) / pixels};
}

TEST(DrawnPictureTest, TheTitleTheLogoAndThePosterAreDrawnNotBlank) {
    for (const char* name : {"Title", "Logo", "SunsetPicture"}) {
        const platform::GeneratedImage image = platform::GenerateImage(name);
        EXPECT_EQ(image.source, platform::ImageSource::Picture) << name;
        // Has to hold before the pixels are read, as LooksOf takes its pixel count from the byte
        // count alone.
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width * image.height) * 4) << name;
        const Looks looks = LooksOf(image);
        EXPECT_GE(looks.colours, 5u) << name << " is nearly one colour";
        EXPECT_GT(looks.opaque, 0.2) << name;
    }
    // The emblem and the title stand on clear ground, the poster fills its frame.
    EXPECT_GT(LooksOf(platform::GenerateImage("Logo")).clear, 0.1);
    EXPECT_GT(LooksOf(platform::GenerateImage("Title")).clear, 0.2);
    // Exact equality is sound here: with no clear pixel the share is 0 divided by the pixel count,
    // and a single clear one makes it greater.
    EXPECT_EQ(LooksOf(platform::GenerateImage("SunsetPicture")).clear, 0);
}

TEST(DrawnPictureTest, TheTitleCarriesLetteringRightOfItsEmblem) {
    const platform::GeneratedImage title = platform::GenerateImage("Title");
    // Inked columns right of the emblem, with gaps between the letters.
    int inkedColumns = 0;
    // Separates lettering from a solid bar: a bar would fill enough columns but make one run only.
    int runs = 0;
    bool inRun = false;
    // The scan begins a little past the first quarter, which is taken to hold the emblem: for a
    // title 512 wide it starts at column 144.
    for (int x = title.width / 4 + 16; x < title.width; ++x) {
        bool inked = false;
        // One texel with alpha over 200 is enough to ink a column, so the loop stops at the first.
        for (int y = 0; y < title.height && !inked; ++y) inked = title.rgba[static_cast<std::size_t>(y * title.width + x) * 4 + 3] > 200;
        inkedColumns += inked;
        // A run is counted where a clear column is followed by an inked one. Columns inked as yes,
        // yes, no, yes give two runs; letters that touch merge into one.
        if (inked && !inRun) ++runs;
        inRun = inked;
    }
    // A third of the whole title's width, though less than three quarters of it is scanned.
    EXPECT_GT(inkedColumns, title.width / 3);
    EXPECT_GE(runs, 5); // about one run a letter
}

// Every sprite and texture name a scene holds, in its objects (shown or not),
// in its prefabs' reference copies and in the lists the game hands out.
class ShippedPicturesTest : public ::testing::Test {
protected:
    // The scenes must be registered before AddScene can load them by name; engine_ is a member, so
    // it is already built when this body runs.
    ShippedPicturesTest() { RegisterScenes(engine_.scenes()); }

    // Unset sprites are skipped, since an object may hold none. The place is stored with the name
    // so that a failure tells where to look.
    void Add(const engine::SpriteRef& sprite, const std::string& where) {
        if (sprite) names_.insert({sprite->name, where});
    }
    // Collects names from a whole tree, the root included. The true passed to each search takes in
    // inactive objects, such as windows that are closed when the scene starts.
    void AddObjectTree(const engine::GameObject& root, const std::string& where) {
        std::vector<engine::Image*> images;
        root.GetComponentsInChildren(images, true);
        for (const engine::Image* image : images) Add(image->sprite, where + "/" + image->gameObject().name);
        std::vector<engine::SpriteRenderer*> sprites;
        root.GetComponentsInChildren(sprites, true);
        for (const engine::SpriteRenderer* sprite : sprites) Add(sprite->sprite, where + "/" + sprite->gameObject().name);
        std::vector<engine::RawImage*> raws;
        root.GetComponentsInChildren(raws, true);
        // A texture that a camera renders into gets its content while the game runs, so its name
        // stands for no picture and is left out. This relies on cameraTargets_ being filled before
        // the walk.
        for (const engine::RawImage* raw : raws)
            if (raw->texture && !cameraTargets_.count(raw->texture->name))
                names_.insert({raw->texture->name, where + "/" + raw->gameObject().name});
        // From here on the sprites sit in fields of game components, not in an image on screen, so
        // the searches above would miss them.
        std::vector<Corvane::PhysicalEquipmentDetails*> details;
        root.GetComponentsInChildren(details, true);
        for (const auto* d : details) Add(d->ImageSprite, where + " details");
        std::vector<Corvane::EquipmentScript*> rows;
        root.GetComponentsInChildren(rows, true);
        for (const auto* row : rows) {
            Add(row->ImageSpriteCoin, where + " row");
            Add(row->ImageSpriteInventory, where + " row");
        }
        std::vector<Corvane::FoodScript*> foods;
        root.GetComponentsInChildren(foods, true);
        for (const auto* food : foods) Add(food->Sprite, where + " food");
        std::vector<Corvane::DrinkScript*> drinks;
        root.GetComponentsInChildren(drinks, true);
        for (const auto* drink : drinks) Add(drink->Sprite, where + " drink");
    }
    // Goes over the scene's objects three times, and the order matters: camera targets first, then
    // the object trees that leave those targets out, then the lists held as data by the managers.
    void AddScene(const char* name) {
        engine_.LoadSceneNow(name);
        engine::Scene& scene = engine_.activeScene();
        for (const auto& object : scene.objects())
            if (const auto* camera = object->GetComponent<engine::Camera>(); camera && camera->targetTexture)
                cameraTargets_.insert(camera->targetTexture->name);
        for (const auto& object : scene.objects()) {
            // A child is reached through its root, so starting from it as well would only repeat
            // the walk.
            if (object->transform().parent()) continue;
            AddObjectTree(*object, name);
        }
        // Looks at every object, not just roots, because GetComponent here asks the object itself
        // and a manager may sit deeper in the tree.
        for (const auto& object : scene.objects()) {
            if (const auto* tasks = object->GetComponent<Corvane::TaskManager>()) {
                Add(tasks->Sprite_Tick, "task list");
                for (const auto& task : tasks->Tasks) Add(task->Icon, "task " + std::to_string(task->ID));
            }
            if (const auto* arrow = object->GetComponent<Corvane::TargetPointer>(); arrow && arrow->arrow)
                names_.insert({arrow->arrow->name, "target arrow"});
            if (const auto* daily = object->GetComponent<Ostrell::DailyRewardsWindow>())
                for (const auto& reward : daily->rewards) Add(reward.icon, "daily rewards");
            if (const auto* wheel = object->GetComponent<Ostrell::SpinWheelController>())
                for (const auto& reward : wheel->rewards) Add(reward.icon, "prize wheel");
            if (const auto* quests = object->GetComponent<Ostrell::QuestManager>())
                for (const auto& quest : quests->quests) Add(quest.rewards.icon, "quests");
            if (auto* inventory = object->GetComponent<Corvane::InventoryManager>()) {
                // A prefab's reference copy is not reached by the walk over the scene's roots, so
                // its tree is walked here. List entries are used unchecked and must not be null;
                // only the shop row template may be.
                for (const auto& prefab : inventory->Equipments) AddObjectTree(prefab->reference(), "equipment " + prefab->name());
                for (const auto& prefab : inventory->FoodAndDrinks) AddObjectTree(prefab->reference(), "food " + prefab->name());
                if (inventory->EquipmentUITemplate) AddObjectTree(inventory->EquipmentUITemplate->reference(), "shop row");
            }
        }
    }

    // Declared before engine_, so it is in place when the engine is built and is destroyed after
    // it.
    engine::CapturingLogSink log_;
    engine::Engine engine_;
    // A name found in several places is kept once for each, so every place that needs changing is
    // reported.
    std::set<std::pair<std::string, std::string>> names_; // name, where it was found
    // Kept from scene to scene and matched by name, so a target met in one scene is also left out
    // in those loaded later.
    std::set<std::string> cameraTargets_;
};

TEST_F(ShippedPicturesTest, EveryNameTheScenesHoldIsAPictureNotAPattern) {
    for (const char* scene : {"Boot", "Splash", "MainMenu", "CutScene", "GamePlay"}) AddScene(scene);
    // Also guards the walk itself: if it collected nothing, the loop below would pass without
    // checking a name, but the list of expected names after it would fail.
    std::set<std::string> distinct;
    for (const auto& [name, where] : names_) {
        distinct.insert(name);
        const std::string source = platform::PictureSourceOf(name);
        // A non-fatal check, so one run lists all the names that fall back to a pattern.
        EXPECT_FALSE(platform::IsStandIn(source)) << "'" << name << "' in " << where << " is drawn as " << source;
    }
    // What the player meets: the HUD's vitals, money and experience, the
    // tools, the shop, the tasks, the rewards, the settings, the hands, the
    // arrow and the map's mark, the title and the logo.
    for (const char* expected : {"HealthIcon", "StaminaIcon", "HungerIcon", "ThirstIcon", "Coin", "Experience", "ToolClean",
                                 "ToolBuild", "ToolRepair", "ToolHands", "BenchIcon", "PlanterIcon", "Poster_SunsetIcon",
                                 "BurgerIcon", "SodaIcon", "TaskIcon1", "TaskIcon9", "Tick", "InStock", "daily_reward_1",
                                 "wheel_coins_0", "quest_gem", "SoundOn", "SoundOff", "MusicOn", "MusicOff", "VibrationOn",
                                 "VibrationOff", "Close", "Hand", "TargetArrow", "PlayerMarker", "Title", "Logo"})
        EXPECT_TRUE(distinct.count(expected)) << "no scene names '" << expected << "'";
}

} // namespace
