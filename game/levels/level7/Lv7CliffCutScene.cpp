/*
 * Plays the cliff scene as a chain of states, one step per frame, beginning when MoveToRock is
 * called from outside. Walk, Tavik flight and rock fall are each started in one state and waited
 * for in the next, by polling whether the movement is complete. Both climbs go through
 * ClimbToward, which moves the player from start by the progress in m_fTime, so the two must be
 * set before each climb. TalkToTui does not end here: SceneStatus has to be changed from outside
 * for the second climb.
 */
#include "game/levels/level7/Lv7CliffCutScene.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"
#include "game/levels/level7/Level7Steps.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/HopeTalk.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(Lv7CliffCutScene);

namespace {

constexpr const char* kTag = "Lv7CliffCutScene";
constexpr const char* kRock = "LadderRock";
// A stretch of the ladder takes 1 / 0.35, about 2.9 seconds.
constexpr float kClimbRate = 0.35f;
const engine::Vector3 kStandOnRung{0, 1, 0};

ObjectMovement* RockMove() { return engine::FindOnObject<ObjectMovement>(kRock); }

void PlacePlayerAt(engine::GameObject& player, const engine::GameObject& at, engine::Vector3 raise) {
    player.transform()->SetPosition(at.transform()->position() + raise);
    player.transform()->SetRotation(at.transform()->rotation());
}

}  // namespace

void Lv7CliffCutScene::Update() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    switch (SceneStatus) {
        case Lv7CliffScene::WaitToStart:
        case Lv7CliffScene::End:
            break;
        case Lv7CliffScene::MoveToRock: {
            world::SetPlayerMovement(false, kTag);
            std::optional<engine::Vector3> to = world::PointPositionOrLog("InFrontOfRock", kTag);
            engine::GameObject* rock = engine::GameObject::Find(kRock);
            PlayerMovement* movement = world::PlayerController();
            // If the point, the rock or the movement is missing no walk is ordered, yet the scene
            // goes on to the next state.
            if (to && rock && movement) movement->MoveToPosition(*to, rock->transform()->position());
            SceneStatus = Lv7CliffScene::MovingToRock;
            break;
        }
        case Lv7CliffScene::MovingToRock:
            if (level7::PlayerWalking()) break;
            level7::HopeFlyTo("37012", kTag);
            SceneStatus = Lv7CliffScene::TavikFlyAtRock;
            world::SetPlayerMovement(false, "Lv7CliffCutScene2");
            SendTaviks();
            Global::SnapCameraBasedOnID("27004");
            break;
        case Lv7CliffScene::TavikFlyAtRock: {
            for (const auto& tavik : Taviks) {
                auto* flight = tavik ? tavik->GetComponent<ObjectMovement>() : nullptr;
                // One Tavik still in flight holds the scene. Empty entries and Taviks without an
                // ObjectMovement are passed over, so an empty list goes straight on to the rock
                // fall.
                if (flight && !flight->m_bMovementComplete) return;
            }
            for (const auto& tavik : Taviks) {
                if (tavik) tavik->SetActive(false);
            }
            SceneStatus = Lv7CliffScene::RockFall;
            if (ObjectMovement* fall = RockMove()) fall->m_bStartMoving = true;
            if (auto* clip = engine::FindOnObject<engine::Animation>(kRock)) clip->Play();
            break;
        }
        case Lv7CliffScene::RockFall: {
            ObjectMovement* fall = RockMove();
            // A rock without an ObjectMovement counts as fallen.
            if (fall && !fall->m_bMovementComplete) break;
            ReachLadderTop(*player);
            break;
        }
        case Lv7CliffScene::PlayerClimbDown1:
            if (!ClimbToward(*player, "LadderPos2")) break;
            SceneStatus = Lv7CliffScene::TalkToTui;
            world::PlayClip(player, "idle");
            level7::HopeFlyTo("37044", kTag);
            break;
        case Lv7CliffScene::TalkToTui:
            // SceneStatus stays here during the talk, so m_hopeTalkFinished is what stops the talk
            // from being started again in each frame. It is set as the talk starts, not as it
            // ends.
            if (!level7::HopeFlying() && !m_hopeTalkFinished) TalkToHope();
            break;
        case Lv7CliffScene::PlayerClimbDown2:
            ClimbLastStretch(*player);
            break;
    }
}

void Lv7CliffCutScene::SendTaviks() {
    for (std::size_t i = 0; i < Taviks.size(); ++i) {
        engine::GameObject* tavik = Taviks[i].Get();
        if (!tavik) continue;
        // Taviks and TaviksPosition are paired by index. A Tavik without a partner is logged and
        // flies from where it stands.
        if (i < TaviksPosition.size() && TaviksPosition[i])
            tavik->transform()->SetPosition(TaviksPosition[i]->transform()->position());
        else
            engine::Log::Error(std::string("<") + kTag + "_Error>: no start place for Tavik " + std::to_string(i));
        tavik->SetActive(true);
        if (auto* flight = tavik->GetComponent<ObjectMovement>()) flight->SetEnabled(true);
    }
}

void Lv7CliffCutScene::ReachLadderTop(engine::GameObject& player) {
    SceneStatus = Lv7CliffScene::PlayerClimbDown1;
    if (!TopLadderPos.empty() && TopLadderPos[0])
        PlacePlayerAt(player, *TopLadderPos[0], kStandOnRung);
    else
        engine::Log::Error(std::string("<") + kTag + "_Error>: TopLadderPos is empty");
    world::PlayClip(&player, "climb");
    // Read after the player has been placed, since the first climb is measured from here; taken
    // earlier, the player would jump back to the old spot in the first climbing frame.
    start = player.transform()->position();
    level7::ReleaseCamera();
    if (engine::GameObject* rock = engine::GameObject::Find(kRock)) rock->SetActive(false);
}

bool Lv7CliffCutScene::ClimbToward(engine::GameObject& player, std::string_view pointId) {
    // At 60 frames a second each frame adds about 0.0058, so a stretch ends after some 172 frames.
    // The time also runs when the point is missing, so the scene does not hang there.
    m_fTime += engine::Time::deltaTime() * kClimbRate;
    if (std::optional<engine::Vector3> to = world::PointPositionOrLog(pointId, kTag))
        player.transform()->SetPosition(engine::math::Lerp(start, *to, m_fTime));
    world::PlayClip(&player, "climb");
    SoundPlayer::PlayLoopSound("sfx-ladder", 1.f);
    return m_fTime >= 1.f;
}

void Lv7CliffCutScene::TalkToHope() {
    level7::StartHopeTalk({.tuiScene = "L7HopeScene2", .restartRunner = true}, kTag);
    // The first climb left the progress at 1 or more; without this the second would be over in its
    // first frame.
    m_fTime = 0.f;
    m_hopeTalkFinished = true;
}

void Lv7CliffCutScene::ClimbLastStretch(engine::GameObject& player) {
    world::PlayClip(&player, "climb");
    if (PlayerMovement* movement = world::PlayerController()) movement->m_bMovingToPosition(false);
    world::SetPlayerMovement(false, "Lv7CliffCutScene3");
    // Until the stretch is over, the clip, the end of any ordered walk and the freeze are repeated
    // in each frame.
    if (!ClimbToward(player, "LadderPos4")) return;
    world::PlayClip(&player, "idle");
    if (engine::GameObject* end = Global::GetGameObjectByID("LadderEndPosition"))
        PlacePlayerAt(player, *end, {0, 0, 0});
    else
        engine::Log::Error(std::string("<") + kTag + "_Error>: no point LadderEndPosition");
    SceneStatus = Lv7CliffScene::End;
    world::SetPlayerMovement(true, "Lv7CliffCutScene4");
}
