#pragma once
// The cutscenes of the road's rides: an inactive object that plays, once
// activated, a sequence of the given length whose one shot shows the ride
// through the cutscene's own camera (a child, switched on for the shot).

#include <string>

namespace engine {
class GameObject;
}

namespace road {

engine::GameObject* MakeRideCutscene(const std::string& name, double seconds);

}  // namespace road
