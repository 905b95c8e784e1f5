#pragma once
// Leaves the guide scene for the hub when the guide's opening talk ends: a
// white flash, the portal under "PortalHolder" switched on, and the hub
// loaded in the background. It lives on "GUI", so its load survives the
// change of scene.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "game/world/Whiteout.h"

class GuideEndTransition : public engine::Component {
public:
    float fTime = 0.f;
    engine::Ref<engine::GameObject> whiteout;

    void WhiteoutFinished(Whiteout::FadeState state);
    engine::StepSequence LoadLevelS();

protected:
    void OnEnable() override;
    void Update() override;
};
