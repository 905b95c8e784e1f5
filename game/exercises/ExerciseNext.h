#pragma once
// Next on an exercise's screen: its Next button (the NextScreen flag, which
// reading clears) or the one-frame key value "right".

namespace engine {
class GameObject;
}

namespace game {

bool NextTaken(engine::GameObject* screen);

}  // namespace game
