// Switching UI on and off between frames: what comes on is laid out and
// takes the pointer at the next frame, what goes off neither, whether it
// was off when the UI was first walked or under an object that is no UI.

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

enum class Switched { RootPanel, PanelUnderAPlainObject, ListRow };

class ActivationResolveTest : public UiFixture {
protected:
    void Frame() { engine.Step(0.02f); }
    GameObject* HitAt(glm::vec2 point) { return engine.ui().HitTest(point).target; }
    // The UI for one case, `x` pixels right of the screen's centre; returns
    // what the case switches.
    GameObject& Build(Switched kind, float x) {
        const std::string name = "Case" + std::to_string(static_cast<int>(kind));
        switch (kind) {
        case Switched::RootPanel: {
            RectTransform& panel = RectAt(name, Anchor::Center, {x, 0}, {200, 100});
            panel.gameObject().AddComponent<Image>();
            return panel.gameObject();
        }
        case Switched::PanelUnderAPlainObject: {
            GameObject& holder = engine.CreateObject(name + "_Holder");
            RectTransform& panel = RectAt(name, Anchor::Center, {x, 0}, {200, 100}, &holder.transform());
            panel.gameObject().AddComponent<Image>();
            return holder;
        }
        case Switched::ListRow: {
            // Off, the second row stands in the first's place at the list's top.
            RectTransform& list = RectAt(name, Anchor::Center, {x, 0}, {200, 400});
            list.gameObject().AddComponent<VerticalLayoutGroup>();
            RectTransform& first = Rect(name + "_First", &list.transform());
            first.gameObject().AddComponent<LayoutElement>().preferredHeight = 100;
            RectTransform& second = Rect(name + "_Second", &list.transform());
            second.gameObject().AddComponent<LayoutElement>().preferredHeight = 100;
            second.gameObject().AddComponent<Image>();
            return first.gameObject();
        }
        }
        return engine.CreateObject("unreachable");
    }
};

TEST_F(ActivationResolveTest, WhatIsSwitchedOnTakesThePointerAtTheNextFrame) {
    struct Case {
        const char* name;
        Switched kind;
        float x;       // the case's place, right of the centre
        float pointY;  // where the pointer is, above the centre (screen pixels, y up)
    };
    const Case cases[] = {
        {"a root panel off at the first frame", Switched::RootPanel, -600, 0},
        {"a panel under a plain object that is off", Switched::PanelUnderAPlainObject, 0, 0},
        // 150 below the list's top: the second row once the first is on, nothing while it is off.
        {"a row of a stacked list", Switched::ListRow, 600, 200 - 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec2 point{960 + c.x, 540 + c.pointY};
        GameObject& switched = Build(c.kind, c.x);
        switched.SetActive(false);
        Frame();
        const GameObject* off = HitAt(point);
        switched.SetActive(true);
        Frame();
        const GameObject* on = HitAt(point);
        ASSERT_NE(on, nullptr) << "nothing under the pointer once switched on";
        EXPECT_NE(on, off) << "the frame did not lay out what came on";
        switched.SetActive(false);
        Frame();
        EXPECT_EQ(HitAt(point), off) << "what went off still takes the pointer, or its place was not laid out again";
    }
}

} // namespace
} // namespace engine::test
