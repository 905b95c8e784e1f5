/*
 * Runs the timed catch game from static flags. PrepareStart makes Update call SetUpAttempt, which
 * sets GameIsStarted; RunClock then counts the time and the catches and sets m_bGameIsEnded;
 * TakeVerdict compares the count with the target and starts one of two talks. Update calls the
 * three in that order, so the verdict can fall in the very frame in which the time runs out. A win
 * disables the component, while a loss leaves it running for ArmNewRound.
 */
#include "game/levels/level7/Lv7CatchTavik.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/level7/Level7Steps.h"
#include "game/state/Global.h"
#include "game/world/FlyingTavik.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(Lv7CatchTavik);

ENGINE_STATICS_RESET(Lv7CatchTavik) { Lv7CatchTavik::ResetAttempt(); }

namespace {

constexpr const char* kTag = "Lv7CatchTavik";
constexpr const char* kGameViewID = "100000";

LevelSevenScriptFields* RootScript() {
    return engine::FindOnObject<LevelSevenScriptFields>("Level7", "LevelSevenScript");
}

}  // namespace

void Lv7CatchTavik::ResetAttempt() {
    PrepareStart = false;
    GameIsStarted = false;
    NumOfTaviksCaught = 0;
    fTimer = kAttemptSeconds;
    m_bGameIsEnded = false;
    s_verdictTaken = false;
}

// Unlike ResetAttempt this sets PrepareStart and leaves GameIsStarted alone, which RunClock has
// cleared at the end of the attempt before. Clearing s_verdictTaken is what lets Update set up
// again.
void Lv7CatchTavik::ArmNewRound() {
    m_bGameIsEnded = false;
    fTimer = kAttemptSeconds;
    NumOfTaviksCaught = 0;
    PrepareStart = true;
    s_verdictTaken = false;
}

void Lv7CatchTavik::Awake() { ResetAttempt(); }

void Lv7CatchTavik::OnEnable() { bag = engine::GameObject::Find("Bag"); }

void Lv7CatchTavik::OnTriggerStay(engine::Collider& other) {
    engine::GameObject* player = Global::GetPlayer();
    // Other colliders in the trigger are ignored; only the player starts the help timer.
    if (!player || other.gameObject() != player) return;
    if (LevelSevenScriptFields* script = RootScript()) script->StartHelpTimer();
}

void Lv7CatchTavik::Update() {
    // An attempt waits until the player has stopped walking.
    if (PrepareStart && !s_verdictTaken && !level7::PlayerWalking()) SetUpAttempt();
    if (GameIsStarted) RunClock();
    if (m_bGameIsEnded && !s_verdictTaken) TakeVerdict();
}

// Runs again in each frame while PrepareStart stays set, also during play, so it must not touch
// fTimer or the count: refilling the clock here would hold it at 20 seconds.
void Lv7CatchTavik::SetUpAttempt() {
    for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(true);
    Global::SnapCameraBasedOnID(kGameViewID);
    GameIsStarted = true;
    for (engine::Transform* child : transform()->children()) {
        if (auto* flight = child->gameObject()->GetComponent<FlyingTavik>()) flight->SetEnabled(true);
    }
    ShowTouchStick(false);
    if (engine::GameObject* shown = bag.Get()) shown->SetActive(false);
    m_bGameIsEnded = false;
}

void Lv7CatchTavik::RunClock() {
    fTimer -= engine::Time::deltaTime();
    if (fTimer <= 0.f) {
        for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
        world::SetPlayerMovement(true, kTag);
        m_bGameIsEnded = true;
        // The clock stops with the attempt; freeing the player again in
        // every frame would undo the freeze of the talk that follows.
        GameIsStarted = false;
        // Touches in the frame in which the time runs out are not counted.
        return;
    }
    if (!engine::Input::GetMouseButton(0)) return;
    // Each caught Tavik is sent off at once, so a held touch counts it once.
    for (engine::GameObject* hit : level7::PointerHits()) {
        if (hit->name() != "Tavik") continue;
        // Two Taviks under one touch count as two.
        ++NumOfTaviksCaught;
        if (auto* flight = hit->GetComponent<FlyingTavik>()) flight->Spawn();
    }
}

void Lv7CatchTavik::TakeVerdict() {
    if (NumOfTaviksCaught >= kTaviksToCatch) {
        ShowTouchStick(true);
        if (engine::GameObject* shown = bag.Get()) shown->SetActive(true);
        level7::ReleaseCameraBehindPlayer();
        level7::TalkWith("Darro", kTag);
        s_verdictTaken = true;
        SetEnabled(false);
        return;
    }
    LevelSevenScriptFields* script = RootScript();
    // A loss is judged only once the root script has m_bPickTavikStarted set; until then
    // s_verdictTaken stays false and the question comes up again next frame.
    if (!script || !script->m_bPickTavikStarted) return;
    level7::ReleaseCameraBehindPlayer();
    level7::TalkWith("Cass", kTag);
    if (TalkScenes* runner = level7::Runner(kTag)) runner->SetCurrentDialogue("L7CassScene2");
    script->m_bCassFirstTalkFinished = true;
    s_verdictTaken = true;
}

void Lv7CatchTavik::ShowTouchStick(bool shown) {
    // On other platforms the call does nothing.
    if (!engine::Application::isMobilePlatform()) return;
    if (auto* canvas = engine::FindOnObject<engine::Canvas>("MobileSingleStickControl"))
        canvas->SetEnabled(shown);
}
