#pragma once
// Building UI objects in code. A rectangle is given either as a `UiRect` (a
// centre and size on the 1920 x 1080 reference screen, origin bottom-left:
// the layout of the scenes that still place things by hand), which becomes
// a rectangle anchored at its parent's centre, offset by where it stands on
// the reference screen, or as a `UiPlace`: anchors, pivot, offset and size,
// relative to the parent as it will be on any screen.

#include <functional>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_event.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/ui_theme.h"

struct UiRect {
    glm::vec2 center;
    glm::vec2 size;
};

// Where a rectangle sits in its parent: at `anchor` (a named point of the
// parent, engine::Anchor), its own point `pivot` there, moved by `offset`,
// `size` big; `stretch` spans the anchors from min to max instead.
struct UiPlace {
    glm::vec2 anchorMin = engine::Anchor::Center;
    glm::vec2 anchorMax = engine::Anchor::Center;
    glm::vec2 pivot = engine::Anchor::Center;
    glm::vec2 offset = {0, 0};
    glm::vec2 size = {100, 100};

    // Made by the named forms below, so a braced centre and size stays a UiRect.
    UiPlace() = default;

    // At one anchor point, pivoting there: a corner panel sits in its corner.
    static UiPlace At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0}) {
        UiPlace place;
        place.anchorMin = place.anchorMax = place.pivot = anchor;
        place.offset = offset;
        place.size = size;
        return place;
    }
    // Spanning the parent from `min` to `max` (anchor fractions), inset by `inset` on both ends.
    static UiPlace Span(glm::vec2 min, glm::vec2 max, glm::vec2 inset = {0, 0}) {
        UiPlace place;
        place.anchorMin = min;
        place.anchorMax = max;
        place.size = -2.0f * inset;
        return place;
    }
    // Over the whole parent, inset on every side.
    static UiPlace Fill(float margin = 0) {
        return Span(engine::Anchor::BottomLeft, engine::Anchor::TopRight, {margin, margin});
    }
    // A strip across the parent's top: its width less `inset` on each side,
    // `height` tall, its top `fromTop` below the parent's (a title, a row).
    static UiPlace TopStrip(float height, float inset = 0, float fromTop = 0) {
        UiPlace place = Span(engine::Anchor::TopLeft, engine::Anchor::TopRight, {inset, 0});
        place.pivot = engine::Anchor::Top;
        place.offset = {0, -fromTop};
        place.size.y = height;
        return place;
    }
    // Spanning the parent from `min` to `max`, each edge inset by its own amount
    // (a strip that stops short of a bar along one side, say).
    static UiPlace Edges(glm::vec2 min, glm::vec2 max, float left, float bottom, float right, float top) {
        UiPlace place = Span(min, max);
        place.offset = {(left - right) * 0.5f, (bottom - top) * 0.5f};
        place.size = {-(left + right), -(bottom + top)};
        return place;
    }
};

inline constexpr UiRect kFullScreen = {{960, 540}, {1920, 1080}};
// The face of a button, under its white label.
inline constexpr glm::vec4 kButtonColor = {0.2f, 0.45f, 0.8f, 0.9f};

engine::GameObject& CreateUiObject(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect);
engine::GameObject& CreateUiObject(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place);
engine::Image& CreateImage(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                           glm::vec4 color = {1, 1, 1, 1});
engine::Image& CreateImage(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                           glm::vec4 color = {1, 1, 1, 1});
engine::Text& CreateText(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                         std::string text = {});
engine::Text& CreateText(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                         std::string text = {});

// --- the vocabulary of the screens -------------------------------------------
// A panel: a coloured rectangle that holds other elements (and, being a
// picture, stops the pointer from reaching what lies under it).
engine::Image& CreatePanel(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                           glm::vec4 color = theme::kPanel);
engine::Image& CreatePanel(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                           glm::vec4 color = theme::kPanel);

// A button with its label: the face is the object (named `name`), the label
// its child `name + "_Label"`, stretched over the face less the padding, in
// the theme's text colour, fitted to the face.
engine::Button& CreateButton(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                             std::string label, std::function<void()> onClick, glm::vec4 face = theme::kButton);
engine::Button& CreateButton(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                             std::string label, std::function<void()> onClick, glm::vec4 face = theme::kButton);

// A panel behind a label that shows only while the label is shown and has
// words: a prompt over the game view reads on it, and an empty prompt leaves
// no box behind.
class TextBacking final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    void LateUpdate() override;
};

// A label on its backing (`name + "_Backing"`, at `place`, taking no press),
// filling it less the padding. The label is `name` and is returned.
engine::Text& CreateBackedLabel(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                                int fontSize = theme::kFontBody,
                                engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                glm::vec4 backing = theme::kPanel);

// A picture by name (an icon, the title, the logo), in its own colours, that
// takes no press: what it lies on keeps it.
engine::Image& CreateIcon(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                          std::string picture);

// The label CreateButton gave `button` (its child `name + "_Label"`), or null.
engine::Text* ButtonLabel(engine::Button& button);

// Words in a box: `fontSize` fitted down to the box when they need it.
engine::Text& CreateLabel(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                          std::string text, int fontSize = theme::kFontBody,
                          engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft, glm::vec4 color = theme::kText);

// A modal dialog: a scrim over the whole parent (`name`), which dims the
// screen and, being a picture, keeps the pointer from what lies under it, and
// on it a centred panel (`name + "_Dialog"`) of `size` that holds the dialog.
struct UiModal {
    engine::GameObject& scrim;
    engine::Transform& dialog;
};
UiModal CreateModal(engine::Scene& scene, std::string name, engine::Transform* parent, glm::vec2 size,
                    glm::vec4 scrim = theme::kScrim, glm::vec4 color = theme::kPanel);

// A list longer than its panel: a masked viewport (`name`) with a scroll view
// and, inside, the content (`name + "_Content"`) that lays its rows out top to
// bottom and grows with them. Rows go under `content`.
struct UiList {
    engine::GameObject& viewport;
    engine::Transform& content;
};
UiList CreateScrollList(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                        float spacing = theme::kGap, float padding = theme::kGap);
UiList CreateScrollList(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                        float spacing = theme::kGap, float padding = theme::kGap);

// Where a rectangle built from a UiRect stands on the reference screen: its
// centre and size there, the parent's chain laid out at 1920 x 1080.
UiRect ReferenceRect(const engine::RectTransform& rect);

// A slider on a dark track, with its label in `labelRect` (named after it, "_Label").
engine::Slider& CreateLabelledSlider(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                     UiRect rect, UiRect labelRect, std::string label);
// The same, placed in its parent: the label (a CreateLabel) over the track.
engine::Slider& CreateLabelledSlider(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                     UiPlace place, UiPlace labelPlace, std::string label);

// A call that reaches the component while it lives; nothing once it is gone.
template <class T>
std::function<void()> CallWhileAlive(engine::Ref<T> component, void (T::*handler)()) {
    return [component, handler] {
        if (T* target = component.Get()) (target->*handler)();
    };
}

// A scene event (a button's onClick, say) holding that one call.
template <class T>
engine::SceneEvent CallOn(engine::Ref<T> component, void (T::*handler)()) {
    engine::SceneEvent event;
    event.AddListener(CallWhileAlive(std::move(component), handler));
    return event;
}
