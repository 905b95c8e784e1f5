#pragma once
// The level 4 STEPS game on "Steps minigame". The gem "Gem4" is locked in
// rock; clicking it calls Hope, whose talk teaches the five steps of solving
// a problem. After that talk four Taviks gather and the first S lights up.
// The player takes the Taviks one at a time to the talking point, where each
// says its step ("L4TavikScene1".."L4TavikScene4") and lights the next
// letter: T, E, P and the last S. With all four collected the Taviks break
// the rock and the gem can be taken.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/levels/Links.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

class L4Tavik;

enum class EndPartStatus { TaviksExit = 0, TaviksBreakRock = 1, GemAppear = 2, Default = 3 };

class L4StepsMiniGame : public engine::Component, public L4StepsMiniGameFields {
public:
    // ---- set in the scene ----
    // The gem in the rock, with ObjectMovement and GetGem.
    engine::Ref<engine::GameObject> m_Gem;
    // Each with L4Tavik; scanned in this order.
    std::vector<engine::Ref<engine::GameObject>> m_Taviks;
    // Where each Tavik waits while the game runs; the scene's transforms
    // are held by their objects.
    std::vector<engine::Ref<engine::GameObject>> m_TaviksWaitPos;
    // The talking point the player walks to with a Tavik in hand.
    engine::Ref<engine::GameObject> m_PlayerMoveTo;
    // Where a Tavik goes once its step has been said.
    engine::Ref<engine::GameObject> m_TavikMoveTo;

    // ---- found before the first frame ----
    // "STexture", "TTexture", "PTexture", "LastSTexture": where the Taviks
    // hover at the end.
    std::array<engine::Ref<engine::GameObject>, 4> m_HoverPos{};
    engine::Ref<engine::GameObject> player;

    // ---- play state ----
    // m_bInteracted (L4StepsMiniGameFields): Hope's STEPS talk has ended;
    // set by the level's follow-up script.
    bool m_bGameActive = false;
    bool m_bMovingPlayer = false;
    bool m_bTalkingToTavik = false;
    bool m_bTavikMovingToGem = false;
    bool m_bDoneTalking = false;
    bool m_bEndScene = false;
    EndPartStatus m_EndStatus = EndPartStatus::TaviksExit;
    bool m_bTuiFlyingDown = false;
    float m_fTime = 0.f;
    int m_iCurrentQuestion = 0;
    // The next step: the letter it lights and the talk it opens.
    int m_iDisplayedQuestion = 1;

    // Names the conversation's next scene after the step to be said.
    void SwitchSceneName();

protected:
    void Start() override;
    void Update() override;

private:
    void CallHopeOnGemClick();
    void Gather();
    void WalkStep();
    void TalkStep();
    void ToGemStep();
    void TakeNextTavik();
    void HopeTalkStep();
    void EndStep();
    void ShowLetter(const char* name, bool shown);

    engine::GameObject* Current() const;
    L4Tavik* TavikOf(const engine::Ref<engine::GameObject>& tavik) const;
    engine::Vector3 GemPosition() const;

    // Where the Tavik's move after its talk set out from, and the shared
    // timer's value then: the move covers the rest of the timer's way to 1.
    engine::Vector3 m_vTavikMoveFrom{0, 0, 0};
    float m_fMoveFromTime = -1.f;
};
