#pragma once
// Where the stages of the "GamePlay" scene lie and what each holds for its
// task. Stage k is the stage root of task k + 1; its child 1 is where the
// guide line leads when that task is handed out, and the player, standing
// there, finds the task's things a few steps ahead:
//   0 (clean the dusty machine): the start, with the first items (gameplay_items.h)
//   1 (buy and place a decoration): the seller and the shop area by the start,
//     and a caretaker badge that grants experience
//   2 (mend with the hammer): two broken fences north of the start
//   3 (rubbish to the bin): two bags of rubbish and a bin beyond them
//   4 (clean three things): a pool machine, lockers and a shower, further west
//   5 (put up a poster): the seller again and the board on the lobby wall
//   6 (talk to visitors): two visitors waiting south of the start
//   7 (paint the main building) and 8 (its ground floor): further south
//   9: the end of the list, with nothing in it
// Stages 1 to 8 each hold a share of the things to use as well (stage_shares.h).
// Stage 2 greets the player with a hand tutorial on arrival, stage 4 with one
// as it is switched on and another on arrival; the bin of stage 3 reports each
// bag thrown into it.

#include <cstddef>

#include <glm/glm.hpp>

#include "engine/scene.h"

inline constexpr int kStageCount = 10; // one more than the highest task ID

struct StageLayout {
    glm::vec3 root;
    // World positions of the guide points, by child index: the destination,
    // the guide-line target and two further targets.
    glm::vec3 points[4];
};

inline constexpr StageLayout kStageLayouts[kStageCount] = {
    {{0, 0, 0}, {{0, 0, 0}, {0, 0, 2}, {-4, 0, 3}, {0, 0, -5}}},
    {{0, 0, 0}, {{0, 0, 0}, {2, 0, -2}, {3.5f, 0, 0}, {4.8f, 0, 0}}},
    {{0, 0, 16}, {{0, 0, 16}, {0, 0, 14}, {0, 0, 17}, {0, 0, 17}}},
    {{-14, 0, 16}, {{-14, 0, 16}, {-14, 0, 14}, {-14, 0, 11}, {-14, 0, 11}}},
    {{-28, 0, 16}, {{-28, 0, 16}, {-28, 0, 14}, {-28, 0, 17}, {-28, 0, 17}}},
    {{0, 0, 0}, {{0, 0, 0}, {2, 0, -2}, {4.8f, 0, 0}, {4.8f, 0, 0}}},
    {{0, 0, -16}, {{0, 0, -16}, {0, 0, -14}, {0, 0, -17}, {0, 0, -17}}},
    {{0, 0, -22}, {{0, 0, -22}, {0, 0, -22}, {0, 0, -25}, {0, 0, -25}}},
    {{-12, 0, -22}, {{-12, 0, -22}, {-12, 0, -22}, {-12, 0, -25}, {-12, 0, -25}}},
    {{12, 0, -22}, {{12, 0, -22}, {12, 0, -22}, {12, 0, -22}, {12, 0, -22}}},
};

// What the stage tasks count, beside the names the Parts give.
inline constexpr const char* kBrokenFence = "Broken Fence";     // task 3: only the hammer builds one
inline constexpr const char* kBinnedRubbish = "Binned Rubbish"; // task 4: reported by the bin of stage 3
inline constexpr const char* kRubbishName = "Plastic Barrel Trash";
inline constexpr const char* kStageBin = "Rubbish Bin";
inline constexpr const char* kVisitorNames[] = {"Visitor Anna", "Visitor Ben"};
inline constexpr const char* kDirtyThings[] = {"Dirty Pool Machine", "Dirty Lockers", "Dirty Shower"};
inline constexpr const char* kCaretakerBadge = "Caretaker Badge";
inline constexpr int kBadgeExperience = 2;

// The things of stages 1, 2, 3, 4 and 6 under their stage roots, after the
// guide points, then every stage's share (stage 0's are gameplay_items.h's,
// the paint buildings of 7 and 8 gameplay_tasks.h's).
// Built after the stage registry and the HUD, which it finds in the scene.
void BuildStageItems(engine::Scene& scene);
