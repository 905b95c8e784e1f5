/*
 * Runs three independent sequences each frame: a walk to the first talk, a row of puzzle doors and
 * the chest cutscene. The doors open strictly in order, with iCurrentMiniGameIndex naming the next
 * unsolved one. The cutscene keeps its place in its own state and starts when MiniGame is
 * inactive, whatever the door index is. Failed lookups are reported through m_checks.
 */
#include "game/levels/levelscript/LevelSixScript.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/levels/LvSixDoor.h"
#include "game/state/Global.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(LevelSixScript);

namespace {

using Cut = LevelSixScript::Lv6OpenChestCutScene;

// One row per door, in the order of MiniGames and Doors; the tag is passed along when movement is
// given back after that door.
struct DoorRow {
    const char* tag;
    // The jigsaws and the word search close themselves once solved, and the
    // door waits for that; the word reels' test closes them itself.
    bool waitsForClose;
};
constexpr std::array<DoorRow, LevelSixScript::kDoorCount> kDoors{{
    {"LevelSixScript", true},
    {"LevelSixScript2", false},
    {"LevelSixScript3", true},
    {"LevelSixScript4", true},
}};

LvSixDoor* DoorOn(const engine::Ref<engine::GameObject>& door) {
    return door ? door->GetComponent<LvSixDoor>() : nullptr;
}

}  // namespace

void LevelSixScript::Start() {
    levels::TextInBlack("Conversation");
    m_checks.Covers("MiniGames", MiniGames.size(), kDoorCount);
    m_checks.Covers("Doors", Doors.size(), kDoorCount);
}

void LevelSixScript::Update() {
    WalkUp();
    OpenSolvedDoors();
    StepChestCutScene();
}

void LevelSixScript::SetCurrentMiniGameIndex(int index) {
    // kDoorCount itself is accepted, unlike in MiniGameEnable: it means that every puzzle is
    // already solved, so the door loop has nothing left to do.
    if (index < 0 || index > kDoorCount) {
        m_checks.Missing("door puzzle " + std::to_string(index) + " to resume at");
        return;
    }
    iCurrentMiniGameIndex = index;
}

void LevelSixScript::MiniGameEnable(int index) {
    if (index < 0 || index >= static_cast<int>(MiniGames.size())) {
        m_checks.Missing("MiniGames entry " + std::to_string(index));
        return;
    }
    if (engine::GameObject* puzzle = MiniGames[static_cast<std::size_t>(index)].Get()) puzzle->SetActive(true);
}

void LevelSixScript::TurnOffEagle() {
    if (Eagle) Eagle->SetActive(false);
}

void LevelSixScript::WalkUp() {
    if (m_bTriggerFirstDialog) return;
    engine::GameObject* player = Global::GetPlayer();
    if (!player || !m_checks.Need(Trigger.Get(), "Trigger")) return;
    if (!levels::Inside(Trigger.Get(), player->transform()->position())) return;
    // Set before the controller is looked up, so the walk is tried once. Without NPC1 the facing
    // point is the world origin.
    m_bTriggerFirstDialog = true;
    PlayerMovement* movement = levels::PlayerController();
    if (!movement) return;
    const engine::Vector3 facing = NPC1 ? NPC1->transform()->position() : engine::Vector3(0, 0, 0);
    movement->MoveToPosition(Global::GetObjectPositionByID("36006"), facing);
}

void LevelSixScript::OpenSolvedDoors() {
    // The shorter list sets the limit: with 4 puzzles and 3 doors, indices 0 to 2 are usable.
    const int doors = static_cast<int>(std::min(MiniGames.size(), Doors.size()));
    // A resumed level starts past the doors its save point has behind it.
    if (!m_bResumedDoorsOpened) {
        // Done in the first update rather than in Start, so an index set between the two still
        // counts. An index of 2 opens doors 0 and 1 and leaves movement untouched; an index set
        // later opens no earlier doors.
        m_bResumedDoorsOpened = true;
        for (int i = 0; i < std::min(iCurrentMiniGameIndex, doors); ++i) {
            if (auto* door = m_checks.Need(DoorOn(Doors[static_cast<std::size_t>(i)]), "LvSixDoor of door " + std::to_string(i)))
                door->bOpen = true;
        }
    }
    // Looping lets several solved doors open in one frame. If puzzle 1 is solved, its door opens
    // at once and index 2 is tested; if that puzzle is solved but still active, the loop stops
    // there until a later frame.
    while (iCurrentMiniGameIndex < kDoorCount) {
        const int index = iCurrentMiniGameIndex;
        if (index >= doors) return;  // reported when the script started
        engine::GameObject* puzzle = MiniGames[static_cast<std::size_t>(index)].Get();
        auto* test = puzzle ? puzzle->GetComponent<PuzzleSolvedLink>() : nullptr;
        if (!m_checks.Need(test, "puzzle of door " + std::to_string(index))) return;
        const bool closed = !kDoors[static_cast<std::size_t>(index)].waitsForClose || !puzzle->activeSelf();
        if (!test->PuzzleSolved() || !closed) return;
        OpenDoor(index);
    }
}

// The index moves on even when the door component is missing, so one broken door does not block
// the puzzles after it, and movement is still given back.
void LevelSixScript::OpenDoor(int index) {
    if (auto* door = m_checks.Need(DoorOn(Doors[static_cast<std::size_t>(index)]), "LvSixDoor of door " + std::to_string(index)))
        door->bOpen = true;
    levels::SetPlayerMovement(true, kDoors[static_cast<std::size_t>(index)].tag);
    iCurrentMiniGameIndex = index + 1;
}

// Each state waits for its condition, starts the next action and then advances, so each action is
// started once. Most steps need a further frame before the next state is tested.
void LevelSixScript::StepChestCutScene() {
    switch (cutscene) {
        case Cut::WaitingToStart:
            if (!m_checks.Need(MiniGame.Get(), "MiniGame") || MiniGame->activeSelf()) return;
            levels::StartMover(m_checks.Need(levels::MoverAtPoint("36019"), "chest of point 36019"));
            cutscene = Cut::ChestOpen;
            break;
        case Cut::ChestOpen:
            if (!levels::MoverDone(levels::MoverAtPoint("36019"))) return;
            levels::StartMover(m_checks.Need(levels::MoverOf(Gem.Get()), "ObjectMovement on Gem"));
            cutscene = Cut::GemRiseUp;
            break;
        case Cut::GemRiseUp:
            // The gem has to be at rest here, since its position becomes the point the player
            // faces.
            if (!Gem || !levels::MoverDone(levels::MoverOf(Gem.Get()))) return;
            if (PlayerMovement* movement = levels::PlayerController())
                movement->MoveToPosition(Global::GetObjectPositionByID("GrabGemPos"), Gem->transform()->position());
            cutscene = Cut::PlayerMoveToPos;
            break;
        case Cut::PlayerMoveToPos:
            // Waits for the walk to end before locking movement. The lock holds through the take
            // clip and is lifted in the next state.
            if (!Global::GetPlayer() || levels::PlayerWalking()) return;
            levels::SetPlayerMovement(false, "LevelSixScript5");
            if (auto* take = m_checks.Need(engine::FindOnObject<engine::Component>("Gem6", "GetGem"), "GetGem on \"Gem6\""))
                take->SetEnabled(true);
            cutscene = Cut::PlayerGrabGem;
            // The take test may pass in this same frame.
            [[fallthrough]];
        case Cut::PlayerGrabGem:
            // Keeps the gem from counting as obtained, and the last two movers from starting,
            // while the take clip is playing.
            if (!Global::GetPlayer() || levels::PlayerPlaying("take")) return;
            levels::SetPlayerMovement(true, "LevelSixScript6");
            Global::GemObtainedForTheLevel = true;
            levels::StartMover(levels::MoverAtPoint("36012"));
            levels::StartMover(levels::MoverAtPoint("36011"));
            cutscene = Cut::Finished;
            break;
        case Cut::GemDisappear:
        case Cut::Finished:
            break;
    }
}
