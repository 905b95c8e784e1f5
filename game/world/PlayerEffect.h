#pragma once
// The staff's fireball, in the player's children (found through
// Global::GetPlayerEffect). A shot flies the ball "Fireball" onto its target
// within a second; callers poll FireBallHitObject every frame of the shot.
// Between shots the ball and the staff's fire ride with this component's
// object. The gnat swarm fight and the shooting games of the levels and the
// exercises drive it through the same few operations.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerEffect : public engine::Component {
public:
    // "Fireball" and "FireEffect", looked up when the component starts.
    engine::Ref<engine::GameObject> FireBall;
    engine::Ref<engine::GameObject> FireEffect;
    engine::Ref<engine::GameObject> AttackThisObject;
    // The explosion of the last hit.
    engine::Ref<engine::GameObject> tempEffect;
    // The explosion's template path, spawned at each hit.
    std::string ExplosionEffect;
    // A shot is in flight.
    bool m_bAttack = false;
    // Seconds since the shot was (re)started.
    float fTime = 0.f;

    // A target restarts the flight from wherever the ball is; none only
    // stops the flight.
    void SetFireBallMoveTo(engine::GameObject* target);
    // True once the ball has flown a second or come within 0.5 of the
    // target: the explosion is spawned there and the ball goes back to the
    // staff, hidden. The target stays stored.
    bool FireBallHitObject();
    // Hiding the ball sounds like a hit.
    void SetFireBallActive(bool active);
    // Forgets the target and hides the ball, silently.
    void Reset();
    engine::GameObject* GetTarget() const { return AttackThisObject.Get(); }
    bool HasTarget() const { return m_bAttack; }
    engine::GameObject* GetFireBall() const { return FireBall.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowBall(bool shown);
    void RemoveSpentExplosion();
    bool m_bSceneWithoutBall = false;
};
