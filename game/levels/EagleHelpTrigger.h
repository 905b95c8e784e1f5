#pragma once
// The eagle's help volume "TriggerEagleHelp": set while something stands in
// it. Read by the eagle hint and the lantern hint.

#include "game/world/Links.h"
#include "game/world/triggerflags/TriggerFlags.h"

class EagleHelpTrigger final : public TriggerFlag, public EagleHelpTriggerLink {
public:
    EagleHelpTrigger() : TriggerFlag(OnExit::Clear) {}
    bool m_EagleTriggerEntered = false;
    bool EagleTriggerEntered() const override { return m_EagleTriggerEntered; }

protected:
    bool& Flag() override { return m_EagleTriggerEntered; }
};
