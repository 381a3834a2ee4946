#pragma once
// A UI on a screen of a chosen size: rectangles made in the active scene,
// resolved as a frame resolves them, the screen put back afterwards.

#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {

class UiFixture : public SceneFixture {
protected:
    void SetUp() override {
        EventSystem::Reset();
        savedScreen_ = {Screen::width(), Screen::height()};
        Screen::SetSize(1920, 1080);
    }
    void TearDown() override {
        EventSystem::Reset();
        Screen::SetSize(savedScreen_.x, savedScreen_.y);
        SceneFixture::TearDown();
    }

    RectTransform& Rect(const std::string& name, Transform* parent = nullptr) {
        return engine.CreateObject(name, parent).AddComponent<RectTransform>();
    }
    // A rectangle of `size` anchored (and pivoted) at one point of its parent.
    RectTransform& RectAt(const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                          Transform* parent = nullptr) {
        RectTransform& rect = Rect(name, parent);
        rect.AnchorAt(anchor);
        rect.anchoredPosition = offset;
        rect.sizeDelta = size;
        return rect;
    }
    void Resolve() { engine.ui().Resolve(engine); }

private:
    glm::ivec2 savedScreen_{1920, 1080};
};

// Screen-space boxes and points compared to a hundredth of a pixel.
inline void ExpectBox(const ScreenBox& actual, glm::vec2 min, glm::vec2 max, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.min.x, min.x, tolerance) << "min.x";
    EXPECT_NEAR(actual.min.y, min.y, tolerance) << "min.y";
    EXPECT_NEAR(actual.max.x, max.x, tolerance) << "max.x";
    EXPECT_NEAR(actual.max.y, max.y, tolerance) << "max.y";
}
inline void ExpectPoint(glm::vec2 actual, glm::vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

} // namespace engine::test
