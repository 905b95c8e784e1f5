#pragma once
// The gem's help volume "TriggerGemHelp": set while something stands in it.
// Read by the gem hint.

#include "game/world/triggerflags/TriggerFlags.h"

class GemHelpTriger final : public TriggerFlag {
public:
    GemHelpTriger() : TriggerFlag(OnExit::Clear) {}
    bool m_EagleTriggerEntered = false;

protected:
    bool& Flag() override { return m_EagleTriggerEntered; }
};
