#pragma once
// The player's own screens in the guide scene: the body choice and the
// dressing screens with their trim tables, the questionnaire chart and the
// interlude page, the settings panel with its head-up button, the help
// overlay's content and the level-select map with its button.

namespace engine {
class GameObject;
}

// `gui` is the run's "GUI" object.
void MakePlayerScreens(engine::GameObject* gui);

// The help overlay's content on the dialogue canvas's help object.
void BuildHelpOverlay(engine::GameObject& help);
