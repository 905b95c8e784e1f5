#include "game/levels/EagleHelp.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/EagleHelpTrigger.h"
#include "game/state/Global.h"
#include "game/world/OutlineObject.h"

ENGINE_REGISTER_COMPONENT(EagleHelp);

void EagleHelp::Update() {
    // The outline follows the hint as it stood at the end of the last frame.
    if (OutlineObject* outline = eagleOutline.Get()) {
        if (bActivated) {
            outline->TurnOnOutline();
        } else {
            outline->TurnOffOutline();
        }
    }
    if (Global::m_bGotCurrentLevelGem) {
        bActivated = false;
        return;
    }
    // Between scenes, without the run's interface, the hint stays as it was.
    if (!engine::GameObject::Find("GUI")) return;
    bActivated = Holds();
}

bool EagleHelp::Holds() const {
    auto* volume = engine::FindOnObject<EagleHelpTrigger>("TriggerEagleHelp");
    auto* runner = engine::FindOnObject<TalkScenes>("GUI");
    return volume && volume->m_EagleTriggerEntered && runner && runner->m_bTalkedWithMentor;
}
