/*
 * Turns the resolved UI tree into a JSON array and writes it to a file. A first pass over the tree
 * keeps the nodes that draw something, in tree order, and notes which are opaque enough to hide
 * others. A second pass builds an entry for each kept node and looks at the later ones to decide
 * whether it is covered. Positions keep the engine's upward y until Point and Box flip them. The
 * pointers gathered in the first pass are used throughout the second, so the tree must not change
 * in between.
 */
#include "app/ui_report.h"

#include <cmath>
#include <fstream>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tree.h"
#include "platform/render/picture_source.h"

namespace {

// A later element hides what lies under its middle when it is this opaque.
constexpr float kCoveringAlpha = 0.5f;

struct Element {
    const engine::UiTree::Node* node;
    const engine::RectTransform* rect;
    const engine::Graphic* covering; // its image when that hides what is under it
};

// An image filled to 0 hides nothing, so the raw image is tried next. Text is never returned, so
// words alone cannot cover another element.
const engine::Graphic* ShownGraphic(const engine::GameObject& object) {
    if (const auto* image = object.GetComponent<engine::Image>(); image && image->IsEnabled() && image->fillAmount() > 0)
        return image;
    if (const auto* raw = object.GetComponent<engine::RawImage>(); raw && raw->IsEnabled()) return raw;
    return nullptr;
}

// The order of the tests decides when an object has several components: a button with its own
// image is a button. Disabled components are passed over, so the same object with its button
// disabled is an image.
const char* Kind(const engine::GameObject& object) {
    auto on = [&](auto* component) { return component && component->IsEnabled(); };
    if (on(object.GetComponent<engine::Button>())) return "button";
    if (on(object.GetComponent<engine::Toggle>())) return "toggle";
    if (on(object.GetComponent<engine::Slider>())) return "slider";
    if (on(object.GetComponent<engine::RawImage>())) return "rawimage";
    if (on(object.GetComponent<engine::Image>())) return "image";
    if (on(object.GetComponent<engine::Text>())) return "text";
    return nullptr; // draws nothing
}

nlohmann::json Point(glm::vec2 screen, float height) { return {screen.x, height - screen.y}; }

// The flip swaps the vertical ends: at height 600, min (10, 100) and max (50, 140) give 10, 460,
// 50, 500, so the top still comes before the bottom.
nlohmann::json Box(glm::vec2 min, glm::vec2 max, float height) { return {min.x, height - max.y, max.x, height - min.y}; }

nlohmann::json Color(glm::vec4 c) { return {c.r, c.g, c.b, c.a}; }

// A button's or toggle's words: the first shown text on it or under it.
std::string Label(const engine::GameObject& control) {
    if (const auto* own = control.GetComponent<engine::Text>(); own && own->IsEnabled() && !own->text.empty()) return own->text;
    // Reached when the control has no usable text itself. Inactive, disabled and empty texts do
    // not end the search, and with none left the label is empty.
    std::vector<engine::Text*> texts;
    control.GetComponentsInChildren(texts);
    for (const engine::Text* text : texts)
        if (text->IsActiveAndEnabled() && !text->text.empty()) return text->text;
    return {};
}

// What the element's picture is drawn from: the platform's answer for its
// sprite's (or raw image's texture's) name, "camera:NAME" for a texture a
// camera draws into, "" for a plain rectangle.
std::string PictureOf(engine::Engine& engine, const engine::GameObject& object) {
    const auto* image = object.GetComponent<engine::Image>();
    if (image && image->IsEnabled() && image->sprite) return platform::PictureSourceOf(image->sprite->name);
    const auto* raw = object.GetComponent<engine::RawImage>();
    if (!raw || !raw->IsEnabled() || !raw->texture) return {};
    // A camera's target is recognised by its texture's name, not by its pointer, and the
    // persistent scene is searched first. A name no camera draws into goes to the platform below.
    for (engine::Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
        for (const auto& candidate : scene->objects()) {
            const auto* camera = candidate->GetComponent<engine::Camera>();
            if (camera && camera->targetTexture && camera->targetTexture->name == raw->texture->name)
                return "camera:" + raw->texture->name;
        }
    return platform::PictureSourceOf(raw->texture->name);
}

bool IsBelow(const engine::Transform& maybeChild, const engine::Transform& parent) {
    // IsChildOf alone is not relied on to leave out the transform itself; the second test does
    // that.
    return maybeChild.IsChildOf(parent) && &maybeChild != &parent;
}

} // namespace

nlohmann::json UiReport(engine::Engine& engine) {
    engine::UiTree& ui = engine.ui();
    // Has to come before the screen size, nodes and corners are read, as they describe the
    // resolved tree.
    ui.EnsureResolved(engine);
    const float height = ui.screenSize().y;

    std::vector<Element> elements;
    for (const engine::UiTree::Node& node : ui.nodes()) {
        const engine::RectTransform* rect = node.rect.Get();
        if (!rect || !Kind(rect->gameObject())) continue;
        const engine::Graphic* shown = ShownGraphic(rect->gameObject());
        // An alpha of exactly 0.5 covers, 0.49 does not.
        elements.push_back({&node, rect, shown && shown->color.a >= kCoveringAlpha ? shown : nullptr});
    }

    nlohmann::json report = nlohmann::json::array();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        const engine::GameObject& object = e.rect->gameObject();
        const auto& corners = e.rect->corners();
        const engine::ScreenBox visible = e.rect->ScreenBounds().Intersect(e.rect->clip());
        nlohmann::json entry;
        entry["name"] = object.name;
        entry["kind"] = Kind(object);
        entry["quad"] = {Point(corners[0], height), Point(corners[1], height), Point(corners[2], height),
                         Point(corners[3], height)};
        // An element clipped away entirely keeps its entry, with a box of zeros.
        entry["clip"] = visible.empty() ? nlohmann::json{0, 0, 0, 0} : Box(visible.min, visible.max, height);

        const engine::Graphic* graphic = ShownGraphic(object);
        const auto* text = object.GetComponent<engine::Text>();
        const bool showsText = text && text->IsEnabled();
        // The image's colour wins over the text's. A control with neither, such as a button whose
        // words sit on a child, reports 0, 0, 0, 0.
        if (!graphic && showsText) graphic = text;
        entry["color"] = Color(graphic ? graphic->color : glm::vec4(0));
        const auto* image = object.GetComponent<engine::Image>();
        entry["sprite"] = image && image->IsEnabled() && image->sprite ? image->sprite->name : "";
        entry["picture"] = PictureOf(engine, object);

        entry["text"] = showsText ? text->text : "";
        // On screen: the laid-out size times the scale the element is drawn at.
        const glm::vec2 up = corners[1] - corners[0];
        // A rect 50 units high whose side spans 100 pixels has scale 2, so a laid-out size of 14
        // is reported as 28. A rect without height gets scale 0, which avoids the division.
        const float drawnScale = e.rect->rectSize().y > 0 ? glm::length(up) / e.rect->rectSize().y : 0;
        entry["fontSize"] = showsText ? text->layout().fontSize * drawnScale : 0;
        if (showsText) {
            entry["textColor"] = Color(text->color);
            glm::vec2 min, max;
            engine::BlockBox(text->layout(), e.node->localMin, e.node->localMax, text->alignment, min, max);
            glm::vec2 low(1e9f), high(-1e9f);
            // All four corners are transformed because under a rotation any of them can be the
            // outermost. The third component of 1 makes the matrix apply its translation too.
            for (const glm::vec2 local : {min, glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y)}) {
                const glm::vec2 p = glm::vec2(e.node->screenFromLocal * glm::vec3(local, 1));
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
            // Unlike "clip", this box is not cut to the visible part, so it can reach past it.
            entry["textBounds"] = text->layout().lines.empty() ? nlohmann::json{0, 0, 0, 0} : Box(low, high, height);
            entry["truncated"] = text->layout().truncated;
        }
        const std::string kind = entry["kind"];
        entry["label"] = kind == "button" || kind == "toggle" ? Label(object) : "";

        // Ancestors without a kind are climbed past, so the name is that of the nearest one that
        // draws something. A negative index means the root was passed and leaves the name empty.
        int parent = e.node->parent;
        while (parent >= 0 && !Kind(ui.nodes()[static_cast<std::size_t>(parent)].rect->gameObject()))
            parent = ui.nodes()[static_cast<std::size_t>(parent)].parent;
        const engine::RectTransform* parentRect = parent >= 0 ? ui.nodes()[static_cast<std::size_t>(parent)].rect.Get() : nullptr;
        entry["parent"] = parentRect ? parentRect->gameObject().name : "";
        entry["owner"] = "";

        // Hidden where a later, opaque element that is not its own part lies over its middle.
        const glm::vec2 middle = e.rect->ScreenCenter();
        bool covered = false;
        // List order is drawing order, so only elements after this one can lie over it.
        for (std::size_t j = i + 1; j < elements.size() && !covered; ++j) {
            const Element& over = elements[j];
            // Descendants are skipped, or a button would count as covered by the icon placed on
            // it.
            if (!over.covering || IsBelow(over.rect->transform(), e.rect->transform())) continue;
            covered = over.rect->Contains(middle);
        }
        entry["covered"] = covered;
        report.push_back(std::move(entry));
    }
    return report;
}

bool WriteUiReport(engine::Engine& engine, const std::filesystem::path& path, std::string& error) {
    // Opening empties an existing file before the report is built. Binary mode keeps the line ends
    // the same on every platform. `error` is set only on failure.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot write the UI report '" + path.string() + "'";
        return false;
    }
    file << UiReport(engine).dump(1) << '\n';
    if (!file) {
        error = "cannot write the UI report '" + path.string() + "'";
        return false;
    }
    return true;
}
