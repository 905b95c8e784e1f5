#pragma once
// The ride back to the hub, on the level's "Eagle", enabled when the gem is
// taken: the eagle glides to where it waits; a click on it plays the return
// cutscene, and part-way through it the island splash covers the load of
// the hub.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/physics/PhysicsHandlers.h"

class EagleBackToLevelS : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::GameObject> FlyTo;
    engine::Ref<engine::GameObject> WaitPos;
    engine::TexturePtr EagleMouseOverTexture;
    engine::TexturePtr EagleMouseOriTexture;
    float fadeOutTime = 9.2f;
    engine::Ref<engine::GameObject> eagleCutscene;
    float m_fTime = 0.f;
    bool ReadyToLeave = false;
    bool PlayerAtEagle = false;

    void OnMouseEnter() override;
    void OnMouseExit() override;

protected:
    void OnEnable() override;
    void Update() override;
};
