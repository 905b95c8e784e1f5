#pragma once
// The level 7 canyon's scripted places as the content builds them, on the
// world test level (player with staff, camera rig, Hope, the bag), taken for
// "Level7_Canyon", with the run's "GUI": the talk-scene reader, the
// conversation runner, the conversation-end handler and "L7GUI". The level
// root script is stood in for (its real class is built elsewhere).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/scenes/level7/Level7Events.h"
#include "engine/anim/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiSkin.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/Links.h"
#include "game/levels/TerminateTalkScene.h"
#include "game/state/Global.h"
#include "game/world/HopeTalk.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/PlayerEffect.h"
#include "game/world/WorldLookup.h"
#include "tests/game/world/WorldFixture.h"

namespace level7_test {

// The level 7 root script on "Level7": counts the catch zone's calls.
class LevelSevenScript : public engine::Component, public LevelSevenScriptFields {
public:
    void StartHelpTimer() override { ++helpTimerStarts; }
    int helpTimerStarts = 0;
};

class Level7Test : public world_test::WorldLevelTest {
protected:
    void SetUp() override { LoadCanyon(); }

    // The canyon (or, with hub true, the hub's closing cutscene) onto the
    // world test level; the run's objects are made afresh with it.
    void LoadCanyon(bool hub = false, std::function<void()> extra = {}) {
        LoadLevelWith([hub, extra] {
            BuildGui();
            engine::GameObject* root = engine::GameObject::Create(hub ? "LevelS" : "Level7");
            if (hub) {
                engine::GameObject::Create("Mentor")->AddComponent<CharacterInteraction>()->SetEnabled(false);
                MakeFinalCutscene(*root);
            } else {
                root->AddComponent<LevelSevenScript>();
                // The level's gem, as the level road brings it.
                engine::GameObject::Create("Gem7");
                MakeLevel7Events(*root);
            }
            if (extra) extra();
        });
        RunAsScene(hub ? "LevelS" : "Level7_Canyon");
        Global::CurrentLevelNumber() = 7;
        // The guide's own start belongs to another test.
        Global::levelStarted = true;
        Settle();
    }

    static void BuildGui() {
        engine::GameObject* gui = engine::GameObject::Create("GUI");
        gui->SetActive(false);
        gui->AddComponent<LoadTalkSceneXMLData>();
        auto* runner = gui->AddComponent<TalkScenes>();
        runner->SetEnabled(false);
        runner->m_skin = engine::GuiSkin::Create();
        for (const char* style : {"CharacterNameColor", "NormalSizeDilogBox", "FullSizeDialogBox",
                                  "dilogBoxNextButton"})
            runner->m_skin->AddCustomStyle(engine::GuiStyle(style));
        while (runner->m_skin->customStyles.size() < 31) runner->m_skin->AddCustomStyle(engine::GuiStyle("speaker"));
        gui->AddComponent<TerminateTalkScene>()->SetEnabled(false);
        engine::GameObject::Create("L7GUI", gui->transform());
        gui->SetActive(true);
    }

    TalkScenes& Runner() { return *engine::FindOnObject<TalkScenes>("GUI"); }
    LevelSevenScript& RootScript() { return *engine::FindOnObject<LevelSevenScript>("Level7"); }
    PlayerEffect& Fireball() { return *Player()->GetComponentInChildren<PlayerEffect>(); }
    HopeTalk& Hope() { return *engine::FindOnObject<HopeTalk>("Hope"); }

    // The component on the object of that name, active or not.
    template <class T>
    static T& On(const std::string& object) {
        return *world::FindObjectAnyState(object)->GetComponent<T>();
    }

    // Where the object of that name is, active or not.
    static engine::Transform& Place(const std::string& object) {
        return *world::FindObjectAnyState(object)->transform();
    }

    // The player stands there at once, on the ground.
    void PutPlayerAt(engine::Vector3 at) {
        Player()->transform()->SetPosition(at);
        Step();
    }
    engine::Vector3 PointOf(const std::string& id) { return *Global::FindObjectPositionByID(id); }

    // Holds the primary button over the object in the next frame.
    static void PressOn(const engine::GameObject& object) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(object.transform()->position());
        engine::InputDriver::PressMouse({screen.x, screen.y});
    }
    static void Release() { engine::InputDriver::ReleaseMouse({0, 0}); }

    // Frames until the condition holds, at most `seconds` of play.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        return engine().RunUntil(done, static_cast<int>(seconds / world_test::kStep) + 1);
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds / world_test::kStep + 0.5f)); }

    // The player presses Next on the conversation's current scene.
    void PressNext() {
        Global::arrowKey = "right";
        Step();
    }
};

}  // namespace level7_test
