#pragma once
// "CutScene": the first-run cut-scene. Part-way the sky changes; at its end a
// statement types itself out, and its OK button (or Skip, at any time) shows
// the loading panel whose count loads "GamePlay".

namespace engine {
class Scene;
}

void BuildCutScene(engine::Scene& scene);
