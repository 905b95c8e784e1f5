#pragma once
// The frost gauge on the player in the level 2 ice cave (and a level 3
// hazard): each hit by a falling icicle adds frost and shows a stronger frost
// picture; at a full gauge the player freezes and, a second later, is put
// back at the reset point with the gauge empty.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/physics/PhysicsHandlers.h"

class PlayerFreeze : public engine::Component, public engine::TriggerHandler {
public:
    float fFreezeGauge = 0.f;
    float numberIncrease = 2.f;
    // A collider whose object's name contains this counts as a hit.
    std::string CollideObjectName;
    // Carries the full-screen frost picture; found by name at the start.
    engine::Ref<engine::GameObject> Overlay;
    engine::TexturePtr m_resourceNameBase1Texture;
    engine::TexturePtr m_resourceNameBase2Texture;
    engine::TexturePtr m_resourceNameBase3Texture;
    engine::TexturePtr m_resourceNameBase4Texture;
    engine::Ref<engine::GameObject> ResetPos;
    engine::Ref<engine::GameObject> FinishPos;
    // Seconds spent at a full gauge.
    float time = 0.f;

    void HideOverlay();
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowStage(const engine::TexturePtr& picture, bool show);
};
