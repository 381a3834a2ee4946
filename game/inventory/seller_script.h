#pragma once
// The seller: at the first meeting it speaks its lines one interaction at a
// time; once the last is spoken the meeting is stored and every later
// interaction opens the shop. Each interaction turns it, over 1 s, to a fixed
// heading.

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"

namespace Corvane {

class SellerScript final : public engine::Behaviour {
public:
    static constexpr const char* kMetKey = "Meet_Before_Seller";

    std::string Name;
    std::vector<std::string> MeetingConversations; // at least one
    int MeetingConversationIndex = 0;               // the next line; not stored
    // Said as the shop closes: after a purchase of that visit, or without one. Empty: nothing said.
    std::string ClosingLineAfterPurchase;
    std::string ClosingLine;
    bool isRotating = false;
    float rotationTime = 0;
    glm::quat startRotation = {1, 0, 0, 0};
    glm::quat targetRotation = {1, 0, 0, 0};

    void Talk();
    void Leave(); // closes the shop, with the closing line that fits the visit
    void StartRotation();
    void RotateTowardsTarget();

    void Update() override;

private:
    int moneyAtOpening_ = 0; // the balance when the shop last opened
};

} // namespace Corvane
