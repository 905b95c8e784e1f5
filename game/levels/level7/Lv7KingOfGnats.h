#pragma once
// The last fight of level 7, on "KingOfGnats". The player is walked up to
// the King and frozen, the gathering gnats (children "Gnat") swarm in and
// the King fades in out of them. He fires three waves of gnats (2, 3, 5) at
// the player, who shoots each in flight; shot gnats fly off. Hope talks, a
// shield fades in, and three more waves follow at the shield: each shot gnat
// turns into a Tavik, and a cleared wave's Taviks fly into the King's neck.
// After the sixth wave the King sits, the shield fades out, the player is
// freed and the gem shows. One gnat is in play at a time.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

enum class KOGStatus {
    Default = 0,
    GnatsGathering = 1,
    KOGForming = 2,
    FireAtPlayer1 = 3,
    FireAtPlayer2 = 4,
    FireAtPlayer3 = 5,
    HopeTalkToPlayer = 6,
    ShieldFadeIn = 7,
    FireAtPlayer4 = 8,
    FireAtPlayer5 = 9,
    FireAtPlayer6 = 10,
    KOGFall = 11,
    ShieldFadeOut = 12,
};
// The step of the gnat in play.
enum class KOGAttack { KOGFire = 0, GnatFlyingTowards = 1, GnatFlyingBack = 2, GnatFlyUp = 3 };
// What a hit does.
enum class AttackMethod { ChangeGnatToTavik = 0, SendGnatOffScreen = 1 };

class Lv7KingOfGnats : public engine::Component {
public:
    static constexpr std::size_t kSlots = 5;

    KOGStatus status = KOGStatus::Default;
    KOGAttack KingAttack = KOGAttack::KOGFire;
    AttackMethod AttackStrategy = AttackMethod::SendGnatOffScreen;

    // The King's model, carrying Lv7KingOfGnatsFadeIn.
    engine::Ref<engine::GameObject> KoG;
    // Template paths of a fired gnat and of a Tavik.
    std::string goGnat;
    std::string goTavik;
    // Its first material's colour is faded.
    engine::Ref<engine::GameObject> shield;
    engine::Ref<engine::GameObject> gem;
    // Where gnats and Taviks wait, by slot; five are needed.
    std::vector<engine::Ref<engine::GameObject>> GnatsStayPosition;
    // Where shot gnats fly off to.
    engine::Ref<engine::GameObject> gnatKilledPosition;
    // The point ID of the fight's view.
    std::string CameraID;

    // The current wave's gnats by firing order, and its Taviks by slot.
    std::array<engine::Ref<engine::GameObject>, kSlots> AttackingGnats{};
    std::array<engine::Ref<engine::GameObject>, kSlots> Taviks{};
    // The gnat or Tavik in play, or none.
    engine::Ref<engine::GameObject> CurrentGnat;
    // Start of the current flight.
    engine::Vector3 hitPosition{0, 0, 0};
    int m_iNumOfGnatsFiredOut = 0;
    int m_iNumOfGnatsKilled = 0;
    int m_iNumToFire = 0;
    // One timer shared by every timed step.
    float fTime = 0.f;
    // The fight acts only while this is 1.5 or more; a wave's end sets it back.
    float fStatusTimer = 0.f;

    void SetStatus(KOGStatus next) { status = next; }

protected:
    void Start() override;
    void Update() override;

private:
    void WalkUp(engine::GameObject& player);
    void Gather();
    void Form();
    void GnatsAttack();
    void TakeHit();
    bool EndOfWave();
    void Fire();
    void FlyTowards();
    void FlyBack();
    void FlyUp();
    void ShieldFade(float alpha);
    void ShieldFadeOutStep();
    void NextWave();
    std::vector<engine::GameObject*> GatheringGnats() const;
    engine::GameObject* StayPosition(std::size_t slot) const;
    bool AnyTavik() const;
    void Play(std::string_view clip, std::string_view sound);
};
