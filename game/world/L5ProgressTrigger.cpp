/*
 * Start shifts the two named objects down once, and from then on the trigger handlers only flip
 * startTalk, which OnGUI reads to draw the message or nothing. No handler looks at the collider,
 * so whatever enters shows the message and whatever leaves hides it.
 */
#include "game/world/L5ProgressTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(L5ProgressTrigger);

namespace {
constexpr float kBarrelsLowered = -1.5f;
}  // namespace

void L5ProgressTrigger::Start() {
    tempPos.y = kBarrelsLowered;
    for (const char* name : {"5_barrels", "BarrelGame"}) {
        // tempPos is an offset, not a place: an object at height 2 ends at 0.5. A name that isn't
        // found is skipped.
        if (engine::GameObject* object = engine::GameObject::Find(name))
            object->transform()->Translate(tempPos, engine::Space::World);
    }
    FontSizeManager::checkFontSize(m_skin);
}

void L5ProgressTrigger::OnTriggerEnter(engine::Collider& /*other*/) {
    startTalk = true;
}

void L5ProgressTrigger::OnTriggerExit(engine::Collider& /*other*/) {
    startTalk = false;
}

void L5ProgressTrigger::OnGUI() {
    engine::Gui::SetDepth(-1);
    engine::Gui::SetSkin(m_skin);
    if (!startTalk) return;
    const float w = float(engine::Screen::width());
    const float h = float(engine::Screen::height());
    // The empty label draws the box first, so the text lands on top of it.
    engine::Gui::Label(engine::Rect(0.18f * w, 0.63f * h, 0.63f * w, 0.2f * h), "",
                       "NormalSizeDilogBox");
    engine::Gui::Label(engine::Rect(0.28f * w, 0.7f * h, 0.7f * w, Global::ScreenHeight_Factor * 100.f),
                       "I can't go this way yet. The Innkeeper might be able to help.");
}
