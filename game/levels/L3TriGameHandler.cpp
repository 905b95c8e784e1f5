/*
 * Takes the puzzles in list order, with m_iCurrentGame as the one in play. For each, Update orders
 * the walk, opens the puzzle when the player has stopped, and watches for it to be solved. Solving
 * gives back camera and movement and sets m_bWaiting; the puzzle object is not closed here, so the
 * handler waits until it is inactive. AfterClosed then triggers what follows and moves on to the
 * next index.
 */
#include "game/levels/L3TriGameHandler.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/Links.h"
#include "game/state/Global.h"
#include "game/world/FireSpritFlyAway.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(L3TriGameHandler);

namespace {

// An index past the end gives null, so a short list is handled like an empty reference.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

void L3TriGameHandler::Start() {
    const std::size_t games = m_Games.size();
    if (games > 0) {
        // Update takes an inactive puzzle as one still to be opened, so none may be active at the
        // start.
        for (const auto& game : m_Games) {
            if (game) game->SetActive(false);
        }
    }
    m_player = Global::GetPlayer();
    // Every station needs its three places; the first two their bird.
    const bool trigger = m_checks.Covers("m_TriggerPos", m_TriggerPos.size(), games);
    const bool moveTo = m_checks.Covers("m_MoveToPos", m_MoveToPos.size(), games);
    const bool lookAt = m_checks.Covers("m_LookAts", m_LookAts.size(), games);
    m_bArraysCover = trigger && moveTo && lookAt;
    // The result is left out of m_bArraysCover: too few birds do not stop the puzzles. With three
    // puzzles two birds are asked for.
    m_checks.Covers("m_Birds", m_Birds.size(), std::min<std::size_t>(games, 2));
}

// A missing player is looked up again, but the answer stays false for this call; the distance is
// measured from the next one on. A player exactly m_fGameStartDistance away is not yet near.
bool L3TriGameHandler::PlayerNear(engine::GameObject* trigger) {
    if (!m_player || !trigger) {
        engine::Log::Info(std::string("player exists:") + (m_player ? "True" : "False") +
                          ", triggerThing: " + (trigger ? "True" : "False"));
        if (!m_player) {
            m_player = Global::GetPlayer();
            engine::Log::Info("Player gotted");
        }
        return false;
    }
    return glm::distance(m_player->transform()->position(), trigger->transform()->position()) <
           m_fGameStartDistance;
}

void L3TriGameHandler::Update() {
    if (m_iCurrentGame >= static_cast<int>(m_Games.size()) || !m_bArraysCover) return;
    const auto current = static_cast<std::size_t>(m_iCurrentGame);
    engine::GameObject* game = m_Games[current].Get();
    if (!m_checks.Need(game, "puzzle " + std::to_string(current) + " of m_Games")) return;

    // Without the m_bWaiting test a solved puzzle would open again on closing, since the player is
    // still standing near it.
    if (!m_bWaiting && PlayerNear(m_TriggerPos[current].Get()) && !game->activeSelf()) {
        PlayerMovement* movement = levels::PlayerController();
        // The walk is ordered once per station; m_bMovingTo stays set until AfterClosed clears it.
        if (!m_bMovingTo) {
            if (movement && m_MoveToPos[current] && m_LookAts[current]) {
                movement->MoveToPosition(m_MoveToPos[current]->transform()->position() - engine::Vector3(0, 1, 0),
                                         m_LookAts[current]->transform()->position());
            }
            m_bMovingTo = true;
        }
        if (!levels::PlayerWalking()) {
            game->SetActive(true);
            levels::SetPlayerMovement(false, "L3TriGameHandler");
        }
        return;
    }

    if (game->activeSelf()) {
        auto* test = game->GetComponent<PuzzleSolvedLink>();
        // m_bGameDone is public and tested by itself, so setting it from outside ends an open
        // puzzle as well.
        if (test && test->PuzzleSolved()) m_bGameDone = true;
        if (m_bGameDone) {
            levels::ReleaseCamera();
            levels::SetPlayerMovement(true, "L3TriGameHandler2");
            m_bGameDone = false;
            m_bWaiting = true;
        }
    }

    if (m_bWaiting && !game->activeSelf()) AfterClosed(current);
}

// Index 0 or 1 sends off the bird of the same index, a higher one starts the talk. Outside level 3
// just the flags and the index change. After the last of three puzzles the index is 3, equal to
// the list size, and Update returns at once.
void L3TriGameHandler::AfterClosed(std::size_t game) {
    if (Global::CurrentLevelNumber() == 3) {
        if (game < 2) {
            if (auto* bird = m_checks.Need(At(m_Birds, game), "bird " + std::to_string(game) + " of m_Birds")) {
                if (auto* flight = bird->GetComponent<FireSpritFlyAway>()) flight->m_bMovingToTarget = true;
            }
        } else {
            Global::CurrentInteractNPC() = "FirespiritA";
            levels::EnableRunner();
            if (TalkScenes* runner = levels::Runner()) runner->SetCurrentDialogue("L3FirepspiritScene2");
        }
    }
    m_bWaiting = false;
    m_bMovingTo = false;
    ++m_iCurrentGame;
}
