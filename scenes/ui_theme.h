#pragma once
// One look for every screen: the colours and sizes the builders of
// ui_builder.h use. Light text goes on the dark panels and the button face;
// each pair reads at 4.5:1 or better.

#include <glm/glm.hpp>

namespace theme {

// Surfaces
inline constexpr glm::vec4 kPanel = {0.08f, 0.1f, 0.14f, 0.92f};     // a window or a list's ground
inline constexpr glm::vec4 kPanelRow = {0.16f, 0.19f, 0.25f, 0.95f}; // a row or a card on a panel
inline constexpr glm::vec4 kScrim = {0.02f, 0.03f, 0.05f, 0.75f};    // what dims the screen under a modal
inline constexpr glm::vec4 kButton = {0.13f, 0.36f, 0.7f, 1};        // a button's face
inline constexpr glm::vec4 kButtonGood = {0.12f, 0.48f, 0.24f, 1};   // confirm, claim, buy
inline constexpr glm::vec4 kButtonBad = {0.66f, 0.17f, 0.15f, 1};    // quit, close for good
inline constexpr glm::vec4 kTrack = {0.15f, 0.2f, 0.3f, 0.9f};       // an empty bar

// Words
inline constexpr glm::vec4 kText = {0.96f, 0.96f, 0.96f, 1};
inline constexpr glm::vec4 kTextMuted = {0.72f, 0.76f, 0.82f, 1}; // on kPanel still above 4.5:1
inline constexpr glm::vec4 kTextGold = {1.0f, 0.82f, 0.3f, 1};
inline constexpr glm::vec4 kTextGood = {0.45f, 0.9f, 0.5f, 1};
inline constexpr glm::vec4 kTextBad = {1.0f, 0.5f, 0.45f, 1};
inline constexpr glm::vec4 kTextDark = {0.08f, 0.09f, 0.11f, 1}; // on light faces

// Sizes, in canvas units (the 1920 x 1080 reference)
inline constexpr float kMargin = 24;      // from the screen's edge
inline constexpr float kGap = 12;         // between neighbours
inline constexpr float kPadding = 16;     // inside a panel or a button
inline constexpr float kButtonHeight = 80;
inline constexpr float kRowHeight = 96;
inline constexpr int kFontTitle = 48;
inline constexpr int kFontBody = 30;
inline constexpr int kFontSmall = 24;
inline constexpr int kFontMinimum = 16; // best fit goes no lower

} // namespace theme
