#pragma once
// The menu's button sound on buttons whose own code plays none, so every
// button of the menu scene clicks alike (the menu's handlers play it
// themselves). Only a press that fires the button clicks.

namespace engine {
class Button;
class GameObject;
} // namespace engine

void ClickLikeTheMenu(engine::Button& button);
// Every button on `root` and under it, shown or hidden.
void ClickLikeTheMenu(engine::GameObject& root);
