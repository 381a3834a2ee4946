#include "engine/ui/immediate_gui.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render/texture.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

// Draws a 30-pixel square at (100, 200), turned by `turn` about its left middle.
class Painter final : public Behaviour {
public:
    TextureRef texture = MakeTexture("Square");
    float turn = 0;
    void OnGUI() override {
        const glm::vec2 pivot = {100, 215};
        GUIUtility::RotateAroundPivot(turn, pivot);
        GUI::DrawTexture({100, 200, 30, 30}, texture);
        GUIUtility::RotateAroundPivot(-turn, pivot);
    }
};

class ImmediateGuiTest : public SceneFixture {};

TEST_F(ImmediateGuiTest, EachFrameRepaintsAFreshRecordOfWhatItsComponentsDraw) {
    Painter* painter = nullptr;
    LoadNow("Gui", [&](Scene& scene) { painter = &scene.CreateObject("Painter").AddComponent<Painter>(); });
    painter->turn = 90;
    Step(2);
    ASSERT_EQ(GUI::Drawn().size(), 1u) << "the second frame's repaint replaced the first";
    const GuiDrawCall& call = GUI::Drawn().front();
    EXPECT_EQ(call.texture->name, "Square");
    // A quarter turn clockwise on the y-down screen takes the square's centre below the pivot.
    EXPECT_NEAR(call.Center().x, 100, 1e-3f);
    EXPECT_NEAR(call.Center().y, 230, 1e-3f);
    EXPECT_NEAR(call.Rotation(), 90, 1e-3f);
    EXPECT_EQ(GUI::matrix(), glm::mat3(1.0f)) << "the frame's event has ended";

    painter->SetEnabled(false);
    Step();
    EXPECT_TRUE(GUI::Drawn().empty());
}

TEST_F(ImmediateGuiTest, TurnsAddUpAboutTheirOwnPivotsAndDrawingOutsideARepaintShowsNothing) {
    GUI::BeginEvent(GuiEventType::Repaint);
    GUIUtility::RotateAroundPivot(-90, {0, 0});
    GUIUtility::RotateAroundPivot(45, {10, 0});
    GUI::DrawTexture({0, 0, 2, 2}, MakeTexture("Dot"));
    ASSERT_EQ(GUI::Drawn().size(), 1u);
    EXPECT_NEAR(GUI::Drawn().front().Rotation(), -45, 1e-3f);
    GUI::EndEvent();

    GUI::BeginEvent(GuiEventType::Layout);
    GUI::DrawTexture({0, 0, 2, 2}, MakeTexture("Dot"));
    GUI::EndEvent();
    EXPECT_EQ(GUI::Drawn().size(), 1u) << "a layout event keeps the last repaint and adds nothing";
}

// The record is the screen's: a later engine (a test after a test, a game
// started again in one process) starts with nothing over its own.
TEST_F(ImmediateGuiTest, ANewEngineShowsNothingAnEarlierOneDrew) {
    LoadNow("Gui", [&](Scene& scene) { scene.CreateObject("Painter").AddComponent<Painter>(); });
    Step();
    ASSERT_EQ(GUI::Drawn().size(), 1u);
    Engine later;
    EXPECT_TRUE(GUI::Drawn().empty());
}

} // namespace
} // namespace engine::test
