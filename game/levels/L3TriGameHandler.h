#pragma once
// The three puzzle stations of level 3: coming near a station walks the
// player to its puzzle and opens it; once solved and closed, a fire spirit
// flies off (stations 1 and 2) or "FirespiritA" talks (the last).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/ScriptedEvents.h"

class L3TriGameHandler : public engine::Component {
public:
    // The word reels, the jigsaw, the word search.
    std::vector<engine::Ref<engine::GameObject>> m_Games;
    // The fire spirits that fly off after the first two puzzles.
    std::vector<engine::Ref<engine::GameObject>> m_Birds;
    // One of each per puzzle.
    std::vector<engine::Ref<engine::GameObject>> m_TriggerPos;
    std::vector<engine::Ref<engine::GameObject>> m_MoveToPos;
    std::vector<engine::Ref<engine::GameObject>> m_LookAts;
    float m_fGameStartDistance = 10.f;
    engine::Ref<engine::GameObject> m_player;
    int m_iCurrentGame = 0;
    bool m_bMovingTo = false;
    bool m_bGameDone = false;
    bool m_bWaiting = false;

protected:
    void Start() override;
    void Update() override;

private:
    bool PlayerNear(engine::GameObject* trigger);
    void AfterClosed(std::size_t game);
    bool m_bArraysCover = true;
    levels::SceneChecks m_checks{"L3TriGameHandler"};
};
