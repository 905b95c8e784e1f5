/*
 * Leads the player from a zone to a shooting game on the ice, with MeltStatus choosing the stage
 * that Update runs. WaitForPlayer starts a scripted walk, MeetHope waits for it to end and then
 * for the talk to reach its closing scene, and FireAtIce counts staff hits until no block is
 * shown. FireCount runs parallel to IceParts by index, and CurrentAttackingPart carries the chosen
 * index from the click to the hit.
 */
#include "game/levels/MeltIceYeti.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/IceDropLv2.h"
#include "game/levels/ScriptedEvents.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/HopeTalk.h"
#include "game/world/PlayerEffect.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(MeltIceYeti);

namespace {

using Routine = MeltIceYeti::IceMeltRoutine;

engine::Renderer* LookOf(const engine::Ref<engine::GameObject>& block) {
    return block ? block->GetComponent<engine::Renderer>() : nullptr;
}

// A block without a renderer counts as melted, so it neither takes shots nor holds up the end.
bool Shown(const engine::Ref<engine::GameObject>& block) {
    engine::Renderer* look = LookOf(block);
    return look && look->IsEnabled();
}

PlayerEffect* Staff() { return dynamic_cast<PlayerEffect*>(Global::GetPlayerEffect()); }

}  // namespace

void MeltIceYeti::Start() { FireCount.assign(IceParts.size(), 0); }

void MeltIceYeti::Update() {
    switch (MeltStatus) {
        case Routine::WaitingToEnterZone: WaitForPlayer(); break;
        case Routine::WalkingToDestination: MeetHope(); break;
        case Routine::FireAtIce: FireAtIce(); break;
        case Routine::TuiFlyIn:
        case Routine::TuiConversation:
        case Routine::TuiFlyOut: break;
    }
}

void MeltIceYeti::WaitForPlayer() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player || !levels::Inside(ZoneBox.Get(), player->transform()->position())) return;
    // The stage changes even when no walk can be started; MeetHope waits only while one is under
    // way.
    MeltStatus = Routine::WalkingToDestination;
    PlayerMovement* movement = levels::PlayerController();
    if (!movement || !WalkToPosition) return;
    engine::GameObject* yeti = engine::GameObject::Find("Yeti");
    movement->MoveToPosition(WalkToPosition->transform()->position(),
                             yeti ? yeti->transform()->position() : WalkToPosition->transform()->position());
}

void MeltIceYeti::MeetHope() {
    if (levels::PlayerWalking()) return;
    levels::SetPlayerMovement(false, "MeltIceYeti2");
    TalkScenes* runner = levels::Runner();
    // Done once, in the first frame after the walk. Repeating it would set the scene name back
    // every frame, and the test for the closing scene below could not succeed.
    if (m_bTuiConversationFirst) {
        if (HopeTalk* hope = levels::Hope()) hope->HopeFlyTo(std::string("32020"));
        if (runner) runner->m_currentTuiScene() = "L2HopeScene3";
        m_bTuiConversationFirst = false;
    }
    // The partner is still Hope here: the zone lies on her way.
    if (!levels::HopeFlying()) levels::EnableRunner();
    if (!runner || runner->m_currentTuiScene() != "L2TuiTerminateScene") return;

    MeltStatus = Routine::FireAtIce;
    if (auto* icicles = engine::FindOnObject<IceDropLv2>("Level2")) icicles->SetEnabled(false);
    if (PlayerEffect* staff = Staff()) staff->SetFireBallActive(true);
    levels::SetPlayerMovement(false, "MeltIceYeti3");
    Global::MoveCameraBasedOnID("22004");
}

void MeltIceYeti::FireAtIce() {
    PlayerEffect* staff = Staff();
    if (engine::Input::GetMouseButton(0)) {
        const std::vector<std::string> underPointer = Global::GetMousePosToAllObj();
        // Names link the pointer to the blocks, and the search doesn't stop at a match: when
        // several shown blocks lie under the pointer, the one with the highest index becomes the
        // target.
        for (std::size_t i = 0; i < IceParts.size(); ++i) {
            if (!Shown(IceParts[i])) continue;
            for (const std::string& hit : underPointer) {
                if (hit != IceParts[i]->name()) continue;
                levels::PlayerPlays("aim shoot");
                SoundPlayer::PlaySound("sfx-staff-shoot", 1.f);
                m_bAttackingIce = true;
                if (staff) staff->SetFireBallMoveTo(IceParts[i].Get());
                CurrentAttackingPart = static_cast<int>(i);
            }
        }
    }

    if (m_bAttackingIce && staff && staff->FireBallHitObject()) {
        m_bAttackingIce = false;
        const auto part = static_cast<std::size_t>(CurrentAttackingPart);
        // The count goes 1, 2, 3 and the block is hidden at 3. The bound check covers an IceParts
        // that has grown since Start sized FireCount.
        if (part < FireCount.size() && ++FireCount[part] == kHitsToMelt) {
            if (engine::Renderer* look = LookOf(IceParts[part])) look->SetEnabled(false);
        }
    }

    // One visible block is enough to go on; with an empty IceParts the game ends in its first
    // frame.
    for (const auto& block : IceParts) {
        if (Shown(block)) return;
    }
    if (staff) staff->SetFireBallActive(false);
    levels::SetPlayerMovement(true, "MeltIceYeti");
    levels::ReleaseCamera();
    if (auto* talk = engine::FindOnObject<engine::Component>("Yeti", "CharacterInteraction")) talk->SetEnabled(true);
    SetEnabled(false);
}
