/*
 * Describes the shield screens of seven levels as rows and gives level 1 its own opening and
 * closing. The classes for levels 2 to 7 just pass their row to ShieldScreen. Level 1 pairs
 * OnEnable with Close: the menu, shield copy, plane, camera, light and frozen player set up by the
 * first are undone by the second. Both ask whether Global::PreviousSceneName is "GuideScene28", so
 * a change of that value while the screen is open would make them take different branches.
 */
#include "game/exercises/shield/ShieldAgaDepression.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/NextScreen.h"
#include "game/screens/OverlayHold.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(ShieldAgaDepression);
ENGINE_REGISTER_COMPONENT(L2ShieldAgaDepression);
ENGINE_REGISTER_COMPONENT(L3ShieldAgaDepression);
ENGINE_REGISTER_COMPONENT(L4ShieldAgaDepression);
ENGINE_REGISTER_COMPONENT(L5ShieldAgaDepression);
ENGINE_REGISTER_COMPONENT(L6ShieldAgaDepression);
ENGINE_REGISTER_COMPONENT(L7ShieldAgaDepression);

namespace {

using game::SceneStep;
using Names = ShieldRow::Names;
using Colouring = ShieldRow::Colouring;
using NextSource = ShieldRow::NextSource;

// The first name of each step is also a key in kL2Flags below, so the two tables have to be kept
// in line: scene 7 goes with all skills, scenes 11 and 19 with DoIt.
constexpr SceneStep kL2Steps[] = {{"L2GuideScene7", "L2GuideScene8"},
                                  {"L2GuideScene11", "L2GuideScene12"},
                                  {"L2GuideScene19", "L2GuideScene20"}};
constexpr ShieldFlagsAfter kL2Flags[] = {{"L2GuideScene7", kAllSkills},
                                         {"L2GuideScene11", Only(DoIt)},
                                         {"L2GuideScene19", Only(DoIt)}};
constexpr SceneStep kL3Steps[] = {{"L3GuideScene10", "L3GuideScene11"}};
// The first two steps chain: the one from scene 9 leads to scene 10, which starts the next one to
// scene 11. Their flags differ, DoIt for the first and SolveIt for the second.
constexpr SceneStep kL4Steps[] = {{"L4GuideScene9", "L4GuideScene10"},
                                  {"L4GuideScene10", "L4GuideScene11"},
                                  {"L4GuideScene17", "L4GuideScene18"},
                                  {"L4GuideScene29", "L4GuideScene30"}};
constexpr ShieldFlagsAfter kL4Flags[] = {{"L4GuideScene9", Only(DoIt)},
                                         {"L4GuideScene10", Only(SolveIt)},
                                         {"L4GuideScene17", Only(SolveIt)},
                                         {"L4GuideScene29", Only(SpotIt)}};
constexpr SceneStep kL5Steps[] = {{"L5GuideScene22", "L5GuideScene23"}};
constexpr ShieldFlagsAfter kL5Flags[] = {{"L5GuideScene22", Only(SpotIt)}};
// Two visits that light the same skill, SwapIt, and differ in the scene that follows.
constexpr SceneStep kL6Steps[] = {{"L6GuideScene9", "L6GuideScene10"},
                                  {"L6GuideScene11", "L6GuideScene12"}};
constexpr ShieldFlagsAfter kL6Flags[] = {{"L6GuideScene9", Only(SwapIt)},
                                         {"L6GuideScene11", Only(SwapIt)}};
constexpr SceneStep kL7Steps[] = {{"L7GuideScene8", "L7GuideScene9"},
                                  {"L7GuideScene12", "L7GuideScene13"}};
constexpr ShieldFlagsAfter kL7Flags[] = {{"L7GuideScene8", kAllSkills},
                                         {"L7GuideScene12", kAllSkills}};

// The names shown on level 3, by position: the first two of six.
constexpr SkillFlags kSortAndSpot{true, true, false, false, false, false};

// [level - 1]; level 1 keeps only its placement here, the rest is its own.
const std::array<ShieldRow, 7> kShieldRows{{
    {.level = 1, .placement = {0, 0, 0.65f}},
    {.level = 2,
     .placement = {0, 0, 0.6f},
     .flagsAfter = kL2Flags,
     .names = Names::Lit,
     .next = NextSource::MenuFlagInterfacePass,
     .steps = kL2Steps,
     .closesScreenWhenDisabled = true},
    {.level = 3,
     .placement = {0, -0.005f, 0.6f},
     .names = Names::Fixed,
     .fixedNames = kSortAndSpot,
     .colouring = Colouring::EveryInterfacePass,
     .next = NextSource::NextScreenInterfacePass,
     .steps = kL3Steps,
     .afterHubVisit = "L3GuideScene20",
     .closesScreenWhenDisabled = true},
    {.level = 4,
     .placement = {0, 0, 0.6f},
     .flagsAfter = kL4Flags,
     .names = Names::Lit,
     .colouring = Colouring::WhenEnabled,
     .steps = kL4Steps,
     .keepsOpenScreen = true,
     .clearsLevelStartedWhenEnabled = true},
    {.level = 5,
     .placement = {0, 0, 0.6f},
     .flagsAfter = kL5Flags,
     .names = Names::Fixed,
     .fixedNames = Only(SpotIt),
     .colouring = Colouring::EveryInterfacePass,
     .next = NextSource::NextScreenInterfacePass,
     .steps = kL5Steps,
     .keepsOpenScreen = true},
    {.level = 6,
     .placement = {0, 0, 0.6f},
     .flagsAfter = kL6Flags,
     .names = Names::Lit,
     .colouring = Colouring::EveryFrame,
     .steps = kL6Steps,
     .keepsOpenScreen = true,
     .clearsLevelStartedOnNextAfterHub = true},
    {.level = 7,
     .placement = {0, 0, 0.6f},
     .flagsAfter = kL7Flags,
     .names = Names::LitWhenMatched,
     .steps = kL7Steps,
     .keepsOpenScreen = true},
}};

// Level 1 is element 0. The index is not checked, so `level` must be from 1 to 7.
const ShieldRow& Row(int level) { return kShieldRows[level - 1]; }

constexpr const char* kSelf = "ShieldAgaDepression";

bool InGuideScene() { return engine::SceneManager::GetActiveScene().name == "GuideScene"; }

// Does nothing when the lookup finds no such component, so callers need not know whether the
// current scene has the object.
template <class T>
void Switch(const char* object, bool on) {
    if (auto* c = engine::FindOnObject<T>(object)) c->SetEnabled(on);
}

}  // namespace

ShieldAgaDepression::ShieldAgaDepression() : ShieldScreen(Row(1)) {}
L2ShieldAgaDepression::L2ShieldAgaDepression() : ShieldScreen(Row(2)) {}
L3ShieldAgaDepression::L3ShieldAgaDepression() : ShieldScreen(Row(3)) {}
L4ShieldAgaDepression::L4ShieldAgaDepression() : ShieldScreen(Row(4)) {}
L5ShieldAgaDepression::L5ShieldAgaDepression() : ShieldScreen(Row(5)) {}
L6ShieldAgaDepression::L6ShieldAgaDepression() : ShieldScreen(Row(6)) {}
L7ShieldAgaDepression::L7ShieldAgaDepression() : ShieldScreen(Row(7)) {}

// Both branches place the shield at the same spot under the shield camera; they differ in what
// stands behind it and how it is lit.
void ShieldAgaDepression::OnEnable() {
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    menu = canvas ? canvas->ShowPrefab("ShieldAgainstDepression") : nullptr;
    engine::GameObject* camera = engine::GameObject::Find("ShieldCamera");
    // Without a "ShieldCamera" the shield is placed with a null parent.
    engine::Transform* parent = camera ? camera->transform() : nullptr;
    m_vShieldPosition = Row(1).placement;

    // Opened by the conversation: the shared background is shown and the shield light is left
    // alone.
    if (Global::PreviousSceneName == "GuideScene28") {
        m_shieldObjectClone = ShieldCopy::Place(m_shieldPrf, m_vShieldPosition, parent);
        ShieldCopy::ShowBackground(true);
    } else {
        // Opened from the bag: the shield stands in its own light, over a
        // backdrop that leaves the bag's corner free.
        if (auto* light = engine::FindOnObject<engine::Light>("Shield Light")) {
            light->SetEnabled(true);
            // Set only when the light was found, so that Close touches it just in that case.
            m_bLightOn = true;
        }
        m_shieldObjectClone = ShieldCopy::Place(m_shieldPrf, m_vShieldPosition, parent);
        if (auto* backdrop = engine::FindOnObject<engine::OverlayTexture>("ShiledBG")) {
            const float w = static_cast<float>(engine::Screen::width());
            const float h = static_cast<float>(engine::Screen::height());
            // Worked out once, from the screen size at opening. On a 1000 by 1000 screen the inset
            // is 854.5 wide and 872.4 high, which leaves strips of 145.5 and 127.6 pixels free.
            backdrop->SetPixelInset(engine::Rect(0, 0, w - 0.1455f * w, h - 0.1276f * h));
        }
    }
    Switch<engine::MeshRenderer>("ShieldPlane", true);
    Switch<engine::Camera>("ShieldCamera", true);
    // Close must run to give the player movement back.
    screens::SetPlayerMovement(false, kSelf);
}

// Next is read here each frame and leads straight to Close; the row's steps play no part on level
// 1.
void ShieldAgaDepression::Update() {
    if (screens::NextRequested(menu.Get())) Close();
}

// Undoes OnEnable, then goes on by where the screen was opened: from the conversation in the guide
// scene, the talk resumes at "GuideScene29"; from the bag in the guide scene, the whole object is
// switched off; in another scene, only the backdrop goes.
void ShieldAgaDepression::Close() {
    screens::SetPlayerMovement(true, "ShieldAgaDepression2");
    if (menu) engine::Destroy(menu.Get());
    Global::arrowKey = "";
    // Stops Update, so Close is not entered again until the component is enabled anew. The rest of
    // this method still runs.
    SetEnabled(false);
    if (m_shieldObjectClone) engine::Destroy(m_shieldObjectClone.Get());

    // The same test as in OnEnable, so that the background shown there is the one hidden here.
    const bool fromConversation = Global::PreviousSceneName == "GuideScene28";
    if (InGuideScene() && fromConversation) {
        ShieldCopy::ShowBackground(false);
        // If "GUI" has no TalkScenes the conversation is not resumed, but the cleanup below still
        // takes place.
        if (TalkScenes* runner = engine::FindOnObject<TalkScenes>("GUI")) {
            runner->SetEnabled(true);
            runner->SetCurrentDialogue("GuideScene29");
        }
    } else {
        Switch<engine::OverlayTexture>("ShiledBG", false);
        // Switches off the object and not just this component; the light, plane and camera below
        // are separate objects and still need their own switching.
        if (InGuideScene()) gameObject()->SetActive(false);
    }
    // Whatever scene the bag opened it in, the light it switched on goes off.
    if (m_bLightOn) {
        Switch<engine::Light>("Shield Light", false);
        // Cleared for the next opening, which may come from the conversation and then leaves the
        // light alone.
        m_bLightOn = false;
    }
    // Enabled on both ways in, so these two are switched off outside the branches.
    Switch<engine::MeshRenderer>("ShieldPlane", false);
    Switch<engine::Camera>("ShieldCamera", false);
}
