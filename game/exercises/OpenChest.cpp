/*
 * Runs a three-wheel word lock in which Index holds the word shown on each wheel and is compared
 * as a whole with CorrectAnswer. Update brings up the words, turns a wheel on a click and, once
 * Hope has stopped moving after the opening, hands back to the conversation. OnGUI polls for the
 * solution: in 3D it starts the lid and the door and calls Opened when the lid is done, in 2D it
 * swaps the picture and lets a timer deactivate the object. Because of the polling, one-time steps
 * sit behind flags.
 */
#include "game/exercises/OpenChest.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Text.h"
#include "game/conversation/HandBack.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/CameraMovement.h"
#include "game/world/HopeTalk.h"
#include "game/world/ObjectMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(OpenChest);

namespace {

// The arrows on the chest: which wheel each turns, and which way.
struct Arrow {
    const char* name;
    int wheel;
    bool up;
};
// The second set counts backwards: Cube5 turns wheel 0 and Cube3 turns wheel 2. Names are matched
// exactly against the clicked object, so renaming an arrow in the scene disconnects it.
constexpr Arrow kArrows[] = {{"Cube0", 0, true},  {"Cube1", 1, true},  {"Cube2", 2, true},
                             {"Cube5", 0, false}, {"Cube4", 1, false}, {"Cube3", 2, false}};

// Null for an unset object as well as for one without the component, so callers need a single
// check.
ObjectMovement* MoverOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<ObjectMovement>() : nullptr;
}

}  // namespace

void OpenChest::Start() {
    if (!m_bIs2D) {
        world::SetPlayerMovement(false, "OpenChest");
        world::PlayClip(Global::GetPlayer(), "idle");
    }
    Init();
}

void OpenChest::Init() {
    // Starting from the answer forces the loop to run at least once. Two choices on three wheels
    // give eight combinations and at most one is the answer, so a different one always exists.
    Index = CorrectAnswer;
    // Never on a wheel's third word and never already solved.
    while (Index == CorrectAnswer) {
        for (int& index : Index) index = engine::Random::Range(0, 2);
    }
    if (!m_bIs2D) {
        Global::MoveCameraBasedOnID(strCameraID);
    } else if (auto* overlay = GetComponent<engine::OverlayTexture>()) {
        // In 2D the picture replaces the camera move; Background stays up until OnGUI swaps it for
        // Background_Unlocked.
        overlay->SetTexture(Background);
        overlay->SetEnabled(true);
    }
}

// Expects a wheel from 0 to 2. Index stays within 0 to 2 through Init and the wrapping in MoveUp
// and MoveDown, which keeps this lookup inside the list.
const std::string& OpenChest::Word(int wheel) const {
    const std::array<std::string, 3>& list = wheel == 0 ? ListOne : wheel == 1 ? ListTwo : ListThree;
    return list[static_cast<std::size_t>(Index[static_cast<std::size_t>(wheel)])];
}

void OpenChest::ShowWord(int wheel) {
    if (engine::Text* text = m_threeWords[static_cast<std::size_t>(wheel)].Get()) text->SetText(Word(wheel));
}

bool OpenChest::Solved() const { return Index == CorrectAnswer; }

bool OpenChest::CheckUnlock2() const { return Solved(); }

// Without a lid the 3D lock cannot open, so its wheels keep turning.
bool OpenChest::Unlocked() const { return Solved() && (m_bIs2D || ChestLid); }

// Refreshes the lamps on each call, so a lamp goes out again when its wheel is turned off the
// right word. The result depends on the words alone: a lid without a renderer or with too few
// materials still unlocks.
bool OpenChest::CheckUnlock() {
    if (!ChestLid) return false;
    if (auto* renderer = ChestLid->GetComponent<engine::Renderer>()) {
        auto materials = renderer->materials();
        // Wheel 0 lights the lamp of material 3, wheel 1 of 1, wheel 2 of 2.
        const struct {
            std::size_t material;
            const engine::TexturePtr& unlit;
            const engine::TexturePtr& lit;
        } lamps[] = {{3, m_chestLight3, m_chestLight3y},
                     {1, m_chestLight2, m_chestLight2y},
                     {2, m_chestLight1, m_chestLight1y}};
        for (std::size_t wheel = 0; wheel < 3; ++wheel) {
            if (lamps[wheel].material >= materials.size() || !materials[lamps[wheel].material]) continue;
            const bool right = Index[wheel] == CorrectAnswer[wheel];
            materials[lamps[wheel].material]->SetTexture("_MainTex", right ? lamps[wheel].lit : lamps[wheel].unlit);
        }
    }
    return Solved();
}

void OpenChest::MoveUp(int wheel) {
    if (wheel < 0 || wheel > 2) return;
    SoundPlayer::PlaySound("sfx_chest_scroll", 1.f);
    int& index = Index[static_cast<std::size_t>(wheel)];
    // Steps back with a wrap, so the words go 2, 1, 0 and then 2 again.
    index = index == 0 ? 2 : index - 1;
    ShowWord(wheel);
}

void OpenChest::MoveDown(int wheel) {
    if (wheel < 0 || wheel > 2) return;
    SoundPlayer::PlaySound("sfx_chest_scroll", 1.f);
    int& index = Index[static_cast<std::size_t>(wheel)];
    // Steps forward with a wrap, so the words go 0, 1, 2 and then 0 again.
    index = index == 2 ? 0 : index + 1;
    ShowWord(wheel);
}

void OpenChest::StartEndTimer() {
    // OnGUI calls this in every pass while the lock is solved; without the guard the two seconds
    // would start afresh each time and never run out.
    if (m_bEndTimer) return;
    m_bEndTimer = true;
    m_fEndTimer = 2.f;
}

void OpenChest::Update() {
    if (!m_bTextEnabled) {
        auto* camera = engine::FindOnObject<CameraMovement>("Main Camera");
        // The 3D words wait until the camera has reached the chest, while the 2D picture needs no
        // camera.
        if (m_bIs2D || (camera && camera->m_bArrivedAtTarget)) {
            for (int wheel = 0; wheel < 3; ++wheel) {
                if (engine::Text* text = m_threeWords[static_cast<std::size_t>(wheel)].Get()) {
                    text->SetEnabled(true);
                    // Fills in all three starting words; from here on a turn rewrites only the
                    // text of its own wheel.
                    ShowWord(wheel);
                }
            }
            m_bTextEnabled = true;
        }
    }
    // One click turns one wheel by one word, however many interface passes
    // the frame has.
    if (!Unlocked() && engine::Input::GetMouseButtonDown(0)) TurnClickedWheel();

    if (m_bTuiStartFlying && engine::GameObject::Find("GUI")) {
        auto* hope = engine::FindOnObject<HopeTalk>("Hope");
        // Hope must have finished her flight before the talk begins. If she or the GUI is not
        // found, the check is repeated on the next frame.
        if (hope && !hope->m_bMovingToTarget) {
            Global::CurrentInteractNPC() = "Hope";
            game::HandBackToConversation(*this, {.tuiScene = "HopeScene1"});
        }
    }
}

// Casts a ray from the mouse through the main camera and turns the wheel whose arrow it hits.
// Arrow names are unique in the table, so one click makes at most one turn; other objects are only
// logged.
void OpenChest::TurnClickedWheel() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit)) return;
    engine::GameObject* object = hit.gameObject();
    if (!object) return;
    engine::Log::Info(object->name());
    for (const Arrow& arrow : kArrows) {
        if (object->name() != arrow.name) continue;
        if (arrow.up)
            MoveUp(arrow.wheel);
        else
            MoveDown(arrow.wheel);
    }
}

// Called in each OnGUI pass after the lid has finished, so the sound, the burst and Hope's flight
// are held to one run by m_bEffectsStarted. The flags and switches below it are simply set again.
void OpenChest::Opened() {
    if (!m_bEffectsStarted) {
        m_bEffectsStarted = true;
        SoundPlayer::PlaySound("sfx_chest_opening", 1.f);
        // An empty template skips only the burst; the sound and Hope's flight still take place.
        if (!m_gTuiFlyoutparticle.empty()) {
            m_gTuiFlyoutParticleClone = engine::Resources::Instantiate(
                m_gTuiFlyoutparticle, Global::GetObjectPositionByID("31020"), engine::Quaternion(1, 0, 0, 0));
        }
        if (auto* hope = engine::FindOnObject<HopeTalk>("Hope")) hope->HopeFlyTo("31022");
    }
    m_bTuiStartFlying = true;
    if (auto* camera = engine::FindOnObject<CameraMovement>("Main Camera")) camera->m_bCameraLookAt = false;
    world::SetPlayerMovement(false, "OpenChest2");
    if (auto* chest = engine::FindOnObject<engine::Component>("Level1_Chest", "ChestInteraction")) {
        chest->SetEnabled(false);
    }
}

void OpenChest::OnGUI() {
    if (!m_bIs2D) {
        if (!CheckUnlock()) return;
        ObjectMovement* lid = MoverOf(ChestLid);
        if (lid) lid->m_bStartMoving = true;
        if (ObjectMovement* door = MoverOf(CaveDoor)) door->m_bStartMoving = true;
        // Only the lid's movement is waited for; the door may still be on its way when Opened
        // runs.
        if (lid && lid->m_bMovementComplete) Opened();
        return;
    }
    if (Solved()) {
        if (auto* overlay = GetComponent<engine::OverlayTexture>()) overlay->SetTexture(Background_Unlocked);
        StartEndTimer();
    }
    if (!m_bEndTimer) return;
    if (m_fEndTimer > 0.f) {
        m_fEndTimer -= engine::Time::deltaTime();
    } else {
        gameObject()->SetActive(false);
    }
}
