#pragma once
// The cutscene picture panel of the dialogue canvas: a dimmed background,
// the panel with the picture and its close button.

namespace engine {
class GameObject;
}

// Builds the panel on `panel` (the canvas's "CutScenePanel") and leaves it hidden.
void BuildCutScenePanel(engine::GameObject& panel);
