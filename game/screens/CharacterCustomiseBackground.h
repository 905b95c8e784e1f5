#pragma once
// Marks the object that carries the background picture of the body choice
// and the dressing screens ("CharacterCustomiseBackground"); the screens
// switch the picture, the marker itself does nothing.

#include "engine/core/Component.h"

class CharacterCustomiseBackground : public engine::Component {};
