#pragma once
// A marker component that scenes place on objects; it has no behaviour.

#include "engine/core/Component.h"

class TuiCharacterInteraction : public engine::Component {};
