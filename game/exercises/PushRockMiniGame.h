#pragma once
// The level 3 push-the-rocks minigame on "RockGame": rocks drop into three
// slots one after another, the player taps a rock in its slot to walk over
// and push it off. While all three slots are full a 10-second countdown
// warns on the "Overlay" in three stages and then blows the round up, which
// starts it over. Once every rock is pushed the barriers drop and the talk
// with "npclava2" goes on at "L3Npc2Scene2".

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "game/levels/Links.h"
#include "game/world/Links.h"

namespace engine {
class OverlayTexture;
}

class PushRockMiniGame : public engine::Component,
                         public PushRockMiniGameLink,
                         public PushRockMiniGameCalls {
public:
    // ---- set in the scene ----
    // In falling order; each with DropRock, a sphere collider and a "Text" child.
    std::vector<engine::Ref<engine::GameObject>> Rocks;
    // The slot (0, 1 or 2) each rock drops into.
    std::vector<int> RockFallToPos;
    // The scene's transforms are held by their objects.
    // The push point in front of each slot.
    std::array<engine::Ref<engine::GameObject>, 3> MoveToPos{};
    engine::Ref<engine::GameObject> TriggerPos;
    // Their colliders close the area while the game runs.
    std::vector<engine::Ref<engine::GameObject>> Barriers;
    std::string CameraID;
    float fMin = 1.f;
    float fMax = 3.f;
    engine::Ref<engine::GameObject> explosionCutscene;
    engine::TexturePtr m_stream1Texture;
    engine::TexturePtr m_stream2Texture;
    engine::TexturePtr m_stream3Texture;
    float endCutsceneLength = 8.f;

    // ---- play state ----
    std::array<bool, 3> EmptySpace{true, true, true};
    float FallInterval = 0.f;
    int m_iCurrentRock = 0;
    int m_iNumOfRockPushed = 0;
    float m_fExplodeTimer = 10.f;
    float m_fEndTimer = 0.f;
    int RockPushed = -1;
    bool PlayGame = false;
    bool Triggered = false;
    bool Moving = false;
    bool m_bStartMovebackToLava2 = false;

    void StartGame() override { PlayGame = true; }
    int NumOfRockPushed() const override { return m_iNumOfRockPushed; }

protected:
    void Start() override;
    void Update() override;

private:
    void BeginGame();
    void FallStep();
    void PushStep();
    void CountdownStep();
    void ExplosionStep();
    void EndGame();
    void StartOver();
    void SetBarriers(bool closed);
    void SetRockTexts(bool shown);
    void ShowOverlay(const engine::TexturePtr& picture, bool enable);
    bool SlotIndex(int rock, int& slot) const;
    engine::OverlayTexture* OverlayOrNull() const;

    // Rocks pushed off this round: each can be pushed only once.
    std::vector<bool> m_pushed;

    bool m_bExploding = false;
    // The wait between the last push and the hand-over; < 0: not started.
    float m_fEndWait = -1.f;
};
