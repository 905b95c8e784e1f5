#pragma once
// Kept for the level 7 scene that carries it; it has no behaviour.

#include "engine/core/Component.h"

class L7StartCatchTaviks : public engine::Component {};
