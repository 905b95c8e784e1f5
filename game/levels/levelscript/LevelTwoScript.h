#pragma once
// The level 2 root script on "Level2": the ice fall that shakes the camera
// and sets the icicles falling, Hope's call in the ice cave, and the ice door
// that melts in stages as the player lights the cave fires.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/ScriptedEvents.h"
#include "game/world/Links.h"

class LevelTwoScript : public engine::Component, public LevelTwoScriptLink {
public:
    // Stage i starts when this many fires are lit in all; one entry a stage.
    std::vector<int> NumOfLightsMeltIce;
    int CurrentNumMeltedIce = 0;
    int CurrentIceMeltIndex = 0;
    // The vertical move of the upper and the lower slab in each stage.
    std::vector<float> IceAboveMeltPosY;
    std::vector<float> IceBelowMeltPosY;
    engine::Ref<engine::GameObject> TopIce;
    engine::Ref<engine::GameObject> BottomIce;
    // The view held while a stage melts.
    std::string IceMeltCutSceneCamID;
    bool m_bPlayCutScene = false;
    engine::Ref<engine::GameObject> Tui;
    bool m_bTriggeredIceFall = false;
    int m_iTriggeredCaveTui = 0;
    bool m_hopeTalkFinished = false;

    void AddCurrentNumMeltedIce(int iNum) override;
    void CloseIceDoor() override;
    void PrepareCutScene();
    void EndCutScene();
    void PlayCutScene();
    void TriggeredCaveEvent();
    void SetupTuiInCaveInteraction();
    static float SumAll(const std::vector<float>& values);

protected:
    void Start() override;
    void Update() override;

private:
    bool StageArraysCover();
    levels::SceneChecks m_checks{"LevelTwoScript"};
};
