#pragma once
// A gem beacon of the hub, one on each of the seven beacons
// "_[id]30011_[aabb]_beacon1" .. "_[id]30017_[aabb]_beacon7". Only the
// current level's beacon acts, and only while the player carries the gem:
// a click walks the player to it, the player puts the gem, the gem rises,
// and 2 s after its rise the lightning strikes and the portal may open.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

class ReleaseGem : public engine::Component {
public:
    // A distance, despite its name; 4.5 once the beacon has been clicked so
    // the walk to it cannot leave it.
    float m_bReleaseGemRadius = 4.f;
    bool m_bReadyToPutGem = false;
    bool m_bGemCanRelease = false;
    bool m_bGemStartsRaising = false;
    bool m_bGemRaiseCompleted = false;
    engine::Ref<engine::GameObject> outlineTrigger;
    engine::Ref<engine::ParticleSystem> releaseGemEffect;
    std::shared_ptr<engine::Material> shader1;
    std::shared_ptr<engine::Material> shader2;
    engine::Ref<engine::Renderer> rend;
    float waitOver = 2.f;
    static inline bool bagOff = false;

    bool LevelNumBeaconMatch() const;
    static engine::GameObject* GetBeaconEmptyObj(int level);
    static std::string GetCurrentLevelGemName();
    static void EnableGemParticle();
    static void EnableGemLighting();
    static void DisableGemParticle();

protected:
    void Start() override;
    void Update() override;

private:
    void ClickedAt(engine::GameObject& player);
    void StartRaising();
    void Complete();
};
