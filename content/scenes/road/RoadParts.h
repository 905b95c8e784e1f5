#pragma once
// Small builders the road's scenes share: a named point, a character the
// player can walk up to and talk with, and a trigger volume.

#include <initializer_list>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class GameObject;
}

namespace road {

// A point at `at` turned to yaw `yaw` degrees, under `parent` when given.
engine::GameObject* Point(const std::string& name, engine::Vector3 at, float yaw = 0.f,
                          engine::GameObject* parent = nullptr);

// A character with its animations and a body; with `talkRadius` > 0 the
// player may walk up to it and, on Space, talk with it.
engine::GameObject* Character(const std::string& name, engine::Vector3 at, float yaw,
                              float talkRadius, std::initializer_list<const char*> clips);

// A trigger volume of the given size; the component comes on top. Keep
// volumes low: the pointer's ray stops at them too.
engine::GameObject* Volume(const std::string& name, engine::Vector3 at, engine::Vector3 size);

}  // namespace road
