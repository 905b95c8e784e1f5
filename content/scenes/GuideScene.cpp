// The guide scene (build index 1): the "Global" object that starts the
// game's state, the conversation's and the screens' interface, and the main
// camera, which looks ahead from the origin (the exercises that put a 3D
// piece before the player are seen and touched through it).

#include "content/scenes/exercises/ExerciseInterface.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/road/RunInterface.h"
#include "content/ui/ConversationGui.h"
#include "content/ui/PlayerScreens.h"
#include "content/ui/StartupScreens.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/state/Global.h"
#include "game/state/PlayerInfoLoadOnLevelLoad.h"

namespace {

const bool s_registered = [] {
    engine::SceneRegistry::Register("GuideScene", [] {
        engine::GameObject::Create("Global")->AddComponent<Global>();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        engine::GameObject* gui = MakeConversationGui();
        MakeStartupScreens(gui);
        MakePlayerScreens(gui);
        MakeGuideSceneRoad(*gui);
        MakeExerciseInterface(*gui);
        MakeFollowUpInterface(*gui);
        // Dresses the player's body in every scene of the run.
        engine::GameObject::Create("PlayerInfoLoad")->AddComponent<PlayerInfoLoadOnLevelLoad>();
    });
    return true;
}();

}  // namespace
