/*
 * Enabling opens the white flash, whose callback WhiteoutFinished fades it back, shows the portal
 * and starts loading the hub. Update runs beside this on its own timer: it drops keys for at least
 * 1.5 seconds, then disables the component once a player exists.
 */
#include "game/levels/GuideEndTransition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/levels/SceneFlash.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(GuideEndTransition);

namespace {
// Long enough for the flash to cover the screen before the component stops.
constexpr float kHoldSeconds = 1.5f;
}  // namespace

void GuideEndTransition::OnEnable() {
    engine::Ref<GuideEndTransition> self(this);
    whiteout = scene_flash::OpenWhiteout([self](Whiteout::FadeState s) {
        if (GuideEndTransition* transition = self.Get()) transition->WhiteoutFinished(s);
    });
}

void GuideEndTransition::Update() {
    // Keys pressed during the flash never reach a screen.
    Global::arrowKey.clear();
    if (fTime < kHoldSeconds) {
        fTime += engine::Time::deltaTime();
        return;
    }
    // Until there is a player the component stays enabled and keeps clearing keys; fTime is kept,
    // so the hold is not repeated.
    if (!Global::GetPlayer()) return;
    // Reset so that another enable holds for the full time again.
    fTime = 0.f;
    SetEnabled(false);
}

void GuideEndTransition::WhiteoutFinished(Whiteout::FadeState /*state*/) {
    scene_flash::FadeBack(whiteout.Get());
    if (engine::GameObject* holder = engine::GameObject::Find("PortalHolder")) {
        if (holder->transform()->childCount() > 0)
            holder->transform()->GetChild(0)->gameObject()->SetActive(true);
    }
    StartSequence(LoadLevelS());
}

engine::StepSequence GuideEndTransition::LoadLevelS() {
    return scene_flash::LoadBehindFlash("LevelS", whiteout);
}
