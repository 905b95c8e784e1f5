/*
 * Runs a shooting round over child objects named "Gnat". Nothing happens until the player comes
 * within reach of Trigger; Begin then freezes the player and readies the staff fireball. From the
 * next frame on, Shoot sends a ball at a clicked gnat, Hit settles it when the staff reports
 * contact, and AnyGnatCircling decides whether End is due. Firing and TargetObj carry a shot from
 * Shoot to Hit. End hands control back and disables the component.
 */
#include "game/levels/Lv5GnatTavikGame.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/levels/Links.h"
#include "game/levels/levelscript/LevelFiveScript.h"
#include "game/screens/Settings.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/PlayerEffect.h"

ENGINE_REGISTER_COMPONENT(Lv5GnatTavikGame);

namespace {

constexpr float kStartReach = 2.f;

// Gives null for an object of another name as well as for a "Gnat" without the circling component,
// so callers need a single null test before they touch Active.
Level5GnatsInteractionFields* CirclingOf(engine::GameObject* gnat) {
    if (!gnat || gnat->name() != "Gnat") return nullptr;
    return dynamic_cast<Level5GnatsInteractionFields*>(gnat->GetComponent("Level5GnatsInteraction"));
}

PlayerEffect* Staff() { return dynamic_cast<PlayerEffect*>(Global::GetPlayerEffect()); }

void ShowBagButton(bool shown) {
    if (auto* settings = engine::FindOnObject<Settings>("Settings")) settings->m_bShow = shown;
}

void Raise(const char* objectName, float by) {
    if (engine::GameObject* object = engine::GameObject::Find(objectName))
        object->transform()->SetPosition(object->transform()->position() + engine::Vector3(0, by, 0));
}

}  // namespace

void Lv5GnatTavikGame::Start() {
    std::size_t gnats = 0;
    for (engine::Transform* child : transform()->children()) {
        if (child->gameObject()->name() == "Gnat") ++gnats;
    }
    m_checks.Covers("GnatEndPosition", GnatEndPosition.size(), gnats);
}

void Lv5GnatTavikGame::Update() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    if (!bTriggered) {
        if (Trigger && glm::distance(Trigger->transform()->position(), player->transform()->position()) <= kStartReach)
            Begin();
        return;
    }
    Shoot();
    Hit();
    // With no circling gnat from the outset this already holds in the frame after Begin, and the
    // game ends without a shot.
    if (!AnyGnatCircling()) End();
}

void Lv5GnatTavikGame::Begin() {
    ShowBagButton(false);
    bTriggered = true;
    levels::SetPlayerMovement(false, "Lv5GnatTavikGame");
    levels::PlayerPlays("idle");
    Global::MoveCameraBasedOnID(CameraID);
    if (PlayerEffect* staff = Staff()) staff->SetFireBallActive(true);
}

void Lv5GnatTavikGame::Shoot() {
    // One ball at a time: while Firing is set TargetObj can't change, so Hit credits the gnat that
    // was aimed at.
    if (!engine::Input::GetMouseButtonDown(0) || Firing) return;
    TargetObj = Global::GetMouseToObject();
    Level5GnatsInteractionFields* gnat = CirclingOf(TargetObj.Get());
    // A gnat already hit has Active cleared, and clicking it again must not count as a second hit.
    if (!gnat || !gnat->Active) return;
    if (PlayerEffect* staff = Staff()) staff->SetFireBallMoveTo(TargetObj.Get());
    SoundPlayer::PlaySound("sfx-staff-shoot", 1.f);
    levels::PlayerPlays("aim shoot");
    Firing = true;
}

void Lv5GnatTavikGame::Hit() {
    PlayerEffect* staff = Staff();
    if (!staff || !staff->FireBallHitObject()) return;
    Firing = false;
    if (Level5GnatsInteractionFields* gnat = CirclingOf(TargetObj.Get())) gnat->Active = false;
    // The count before this hit is the index of its place: the first hit has shot 0, needs one
    // entry and uses GnatEndPosition[0]; a fourth hit needs four entries and uses
    // GnatEndPosition[3].
    const auto shot = static_cast<std::size_t>(iCurrentNumOfGnatsShot);
    // A gnat beyond the end positions stays where it was hit.
    if (m_checks.Covers("GnatEndPosition", GnatEndPosition.size(), shot + 1) && TargetObj &&
        GnatEndPosition[shot])
        TargetObj->transform()->SetPosition(GnatEndPosition[shot]->transform()->position());
    ++iCurrentNumOfGnatsShot;
}

bool Lv5GnatTavikGame::AnyGnatCircling() const {
    for (engine::Transform* child : transform()->children()) {
        Level5GnatsInteractionFields* gnat = CirclingOf(child->gameObject());
        if (gnat && gnat->Active) return true;
    }
    return false;
}

void Lv5GnatTavikGame::End() {
    for (engine::Transform* child : transform()->children()) {
        if (Level5GnatsInteractionFields* gnat = CirclingOf(child->gameObject()))
            gnat->SetInactive();
        else if (child->gameObject()->name() != "Gnat")
            child->gameObject()->SetActive(false);
    }
    levels::SetPlayerMovement(true, "Lv5GnatTavikGame2");
    levels::ReleaseCamera();
    if (PlayerEffect* staff = Staff()) staff->SetFireBallActive(false);
    if (auto* level = m_checks.Need(engine::FindOnObject<LevelFiveScript>("Level5"), "LevelFiveScript on \"Level5\""))
        level->bStartDoorOpen = true;
    if (auto* wall = engine::FindOnObject<engine::BoxCollider>("ProgressWall")) wall->SetEnabled(false);
    if (engine::GameObject* progress = engine::GameObject::Find("ProgressTrigger")) progress->SetActive(false);
    tempPos.y = 1.5f;
    Raise("5_barrels", tempPos.y);
    tempPos.y = 2.f;
    Raise("BarrelGame", tempPos.y);
    ShowBagButton(true);
    // Raise adds to the current height, so a second run of End would lift both objects again;
    // disabling the component keeps Update from getting here twice.
    SetEnabled(false);
}
