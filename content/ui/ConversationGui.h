#pragma once
// The conversation's part of the guide scene: the dialogue canvas and the
// run's "GUI" object with the talk-scene reader and the (disabled) runner,
// its skin and the level 1 voice clips, and the questionnaire's chart.

#include "engine/gui/GuiSkin.h"

namespace engine {
class GameObject;
}

engine::GameObject* MakeConversationGui();
// The runner's skin as the guide scene ships it.
engine::GuiSkinPtr MakeConversationSkin();
