/*
 * Builds the pieces of the user interface, from bare rectangles up to buttons, dialogs, scrolling
 * lists and sliders. A piece is placed either by a UiRect, a centre and size on the reference
 * screen, or by a UiPlace, which sets anchors, pivot, offset and size directly; the paired
 * overloads differ in little else. Both kinds end in CreateUiObject, and the larger builders stack
 * components and child objects on what it returns. Child names are made from the parent piece's
 * name plus a suffix, and ButtonLabel depends on that to find a button's text again.
 */
#include "scenes/ui_builder.h"

#include <algorithm>
#include <utility>

#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/reference_rect.h"
#include "engine/ui/scroll_rect.h"

namespace {

// The size goes in as sizeDelta, so between spread anchors it is added to the stretched extent
// instead of being the extent itself.
void Apply(engine::RectTransform& rect, const UiPlace& place) {
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.offset;
    rect.sizeDelta = place.size;
}

// A height of 40 gives 22 and one of 50 gives 27, the fraction being dropped. Heights under about
// 25 stay at 14, and those over about 55 stay at 30.
int FontSizeFor(float height) { return static_cast<int>(std::clamp(height * 0.55f, 14.0f, 30.0f)); }

engine::Text& AddLabel(engine::GameObject& object, std::string text, float height) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    // Sized to the rectangle, so a label reads at the size it was laid out for.
    label.fontSize = FontSizeFor(height);
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 12;
    return label;
}

} // namespace

// Gives the centre and size in the form the UiRect overloads take, so a new piece can be laid out
// from one that already exists.
UiRect ReferenceRect(const engine::RectTransform& rect) {
    const engine::ReferenceBox box = engine::ReferenceRectOf(rect);
    return {box.center, box.size};
}

engine::GameObject& CreateUiObject(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect) {
    engine::GameObject& object = scene.CreateObject(std::move(name), parent);
    engine::PlaceOnReference(object.AddComponent<engine::RectTransform>(), rect.center, rect.size);
    return object;
}

engine::GameObject& CreateUiObject(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place) {
    engine::GameObject& object = scene.CreateObject(std::move(name), parent);
    Apply(object.AddComponent<engine::RectTransform>(), place);
    return object;
}

engine::Image& CreateImage(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                           glm::vec4 color) {
    auto& image = CreateUiObject(scene, std::move(name), parent, rect).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Image& CreateImage(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                           glm::vec4 color) {
    auto& image = CreateUiObject(scene, std::move(name), parent, place).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Image& CreateIcon(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                          std::string picture) {
    engine::Image& icon = CreateImage(scene, std::move(name), parent, place);
    icon.sprite = engine::MakeSprite(std::move(picture));
    // Pointer hits pass the icon by, so one drawn over a button does not take the button's clicks.
    icon.raycastTarget = false;
    return icon;
}

engine::Text& CreateText(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                         std::string text) {
    return AddLabel(CreateUiObject(scene, std::move(name), parent, rect), std::move(text), rect.size.y);
}

engine::Text& CreateText(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                         std::string text) {
    // A place stretched between its anchors can have a zero or negative size here, which says
    // nothing about its real height; 40 stands in for it and gives a font size of 22.
    const float height = place.size.y > 0 ? place.size.y : 40;
    return AddLabel(CreateUiObject(scene, std::move(name), parent, place), std::move(text), height);
}

namespace {

// Area is a UiRect or a UiPlace, and overload resolution picks the matching CreateImage, so the
// two public forms share one body.
template <class Area>
engine::Image& PanelIn(engine::Scene& scene, std::string name, engine::Transform* parent, Area area, glm::vec4 color) {
    return CreateImage(scene, std::move(name), parent, area, color);
}

template <class Area>
engine::Button& ButtonIn(engine::Scene& scene, std::string name, engine::Transform* parent, Area area, std::string label,
                         std::function<void()> onClick, glm::vec4 face) {
    // The name is copied here, not moved, because the label's name is still to be made from it
    // below.
    engine::GameObject& object = CreateImage(scene, name, parent, area, face).gameObject();
    auto& button = object.AddComponent<engine::Button>();
    // An empty std::function would throw when called, so a button without an action gets no
    // listener.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    if (!label.empty()) {
        // Read back from the rectangle, since Area may be either type. A height of 50 gives a font
        // size of 22, and a stretched button whose sizeDelta is zero falls to the floor of 16.
        const float height = object.GetComponent<engine::RectTransform>()->sizeDelta.y;
        engine::Text& text = CreateLabel(scene, name + "_Label", &object.transform(), UiPlace::Fill(theme::kPadding * 0.5f),
                                         std::move(label), static_cast<int>(std::clamp(height * 0.45f, 16.0f, 36.0f)),
                                         engine::TextAnchor::MiddleCenter);
        text.color = theme::kText;
    }
    return button;
}

template <class Area>
UiList ListIn(engine::Scene& scene, std::string name, engine::Transform* parent, Area area, float spacing, float padding) {
    // Two objects make the list: the viewport, which stays put and clips, and inside it the
    // content, which holds the rows and is what the scroll view moves.
    engine::GameObject& viewport = CreateUiObject(scene, name, parent, area);
    viewport.AddComponent<engine::RectMask2D>();
    // A clear picture, so a drag or the wheel anywhere on the list reaches its scroll view.
    viewport.AddComponent<engine::Image>().color = {0, 0, 0, 0.01f};
    // Spans the viewport's width and hangs from its top edge. With the pivot at the top the
    // content grows downwards as rows are added, so the first row keeps its place. The zero height
    // is a start for the size fitter to replace.
    UiPlace top = UiPlace::Span(engine::Anchor::TopLeft, engine::Anchor::TopRight);
    top.pivot = engine::Anchor::Top;
    top.size = {0, 0};
    engine::GameObject& content = CreateUiObject(scene, name + "_Content", &viewport.transform(), top);
    auto& rows = content.AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = spacing;
    rows.padding = {padding, padding, padding, padding};
    content.AddComponent<engine::ContentSizeFitter>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.content = content.GetComponent<engine::RectTransform>();
    // Rows belong under the second member, the content; a child put straight on the viewport would
    // be outside the layout group and would not scroll.
    return {viewport, content.transform()};
}

} // namespace

engine::Image& CreatePanel(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place, glm::vec4 color) {
    return PanelIn(scene, std::move(name), parent, place, color);
}
engine::Image& CreatePanel(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect, glm::vec4 color) {
    return PanelIn(scene, std::move(name), parent, rect, color);
}

UiModal CreateModal(engine::Scene& scene, std::string name, engine::Transform* parent, glm::vec2 size, glm::vec4 scrim,
                    glm::vec4 color) {
    // The dialog is a child of the scrim, so switching the cover off hides both. The cover fills
    // its parent and, unlike an icon, its raycast setting is left alone.
    engine::GameObject& cover = CreatePanel(scene, name, parent, UiPlace::Fill(), scrim).gameObject();
    engine::Image& dialog = CreatePanel(scene, name + "_Dialog", &cover.transform(), UiPlace::At(engine::Anchor::Center, size), color);
    return {cover, dialog.transform()};
}

engine::Button& CreateButton(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                             std::string label, std::function<void()> onClick, glm::vec4 face) {
    return ButtonIn(scene, std::move(name), parent, place, std::move(label), std::move(onClick), face);
}
engine::Button& CreateButton(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                             std::string label, std::function<void()> onClick, glm::vec4 face) {
    return ButtonIn(scene, std::move(name), parent, rect, std::move(label), std::move(onClick), face);
}

void TextBacking::LateUpdate() {
    auto* backing = GetComponent<engine::Image>();
    const engine::Text* words = label.Get();
    // Switches the image component, not its object: the label is a child of that object and this
    // behaviour sits on it, so deactivating the object would hide the words and stop the check
    // that brings the backing back. A label that is gone, inactive or empty hides the backing.
    if (backing) backing->SetEnabled(words && words->gameObject().activeSelf() && !words->text.empty());
}

engine::Text& CreateBackedLabel(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                                int fontSize, engine::TextAnchor alignment, glm::vec4 backing) {
    // The backing takes the given place and the label fills it less the padding, so moving the
    // pair means moving the label's parent. The panel's name is made first, because the label then
    // takes the name by move.
    engine::Image& panel = CreatePanel(scene, name + "_Backing", parent, place, backing);
    panel.raycastTarget = false;
    engine::Text& label = CreateLabel(scene, std::move(name), &panel.transform(), UiPlace::Fill(theme::kPadding * 0.5f), "",
                                      fontSize, alignment);
    panel.gameObject().AddComponent<TextBacking>().label = &label;
    // Hidden until the label has words.
    panel.SetEnabled(false);
    return label;
}

engine::Text* ButtonLabel(engine::Button& button) {
    // Looks for the name ButtonIn gave the text, built from the button's present name, so renaming
    // the button's object breaks the link. A button made with an empty label has no such child and
    // yields nullptr.
    engine::Transform* label = button.transform().Find(button.gameObject().name + "_Label");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

engine::Text& CreateLabel(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                          std::string text, int fontSize, engine::TextAnchor alignment, glm::vec4 color) {
    engine::Text& label = CreateText(scene, std::move(name), parent, place, std::move(text));
    // These settings come after CreateText because it has already chosen a size from the height,
    // centred the words and set its own minimum; here the caller's values and the theme's minimum
    // replace them.
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = theme::kFontMinimum;
    return label;
}

UiList CreateScrollList(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place, float spacing,
                        float padding) {
    return ListIn(scene, std::move(name), parent, place, spacing, padding);
}
UiList CreateScrollList(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect, float spacing,
                        float padding) {
    return ListIn(scene, std::move(name), parent, rect, spacing, padding);
}

engine::Slider& CreateLabelledSlider(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                     UiRect rect, UiRect labelRect, std::string label) {
    // The label is a sibling of the track, not its child, so hiding or moving the slider leaves
    // the label where it is. Its font size comes from the height of labelRect.
    CreateText(scene, name + "_Label", &parent, labelRect, std::move(label));
    engine::Image& track = CreateImage(scene, name, &parent, rect, theme::kTrack);
    return track.gameObject().AddComponent<engine::Slider>();
}

engine::Slider& CreateLabelledSlider(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                     UiPlace place, UiPlace labelPlace, std::string label) {
    // Unlike the UiRect form, the label has the theme's body size whatever the height of
    // labelPlace.
    CreateLabel(scene, name + "_Label", &parent, labelPlace, std::move(label), theme::kFontBody,
                engine::TextAnchor::MiddleCenter);
    engine::Image& track = CreateImage(scene, name, &parent, place, theme::kTrack);
    return track.gameObject().AddComponent<engine::Slider>();
}
