#pragma once
// Marks the canvas of the BLINC minigame's template; it has no behaviour.

#include "engine/core/Component.h"

class L3DragAndDropBlinc_Canvas : public engine::Component {};
