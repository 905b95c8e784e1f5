#pragma once
// Marks the dressing screens' scene object; it does nothing itself.

#include "engine/core/Component.h"

class CharacterCustomise : public engine::Component {};
