#pragma once
// The conversation's part of the guide scene: the dialogue canvas and the
// run's "GUI" object with the talk-scene reader and the (disabled) runner,
// its skin and the level 1 voice clips.

namespace engine {
class GameObject;
}

engine::GameObject* MakeConversationGui();
