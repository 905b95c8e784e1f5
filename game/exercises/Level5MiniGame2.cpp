/*
 * Runs a question game as a state machine that is stepped once per frame. The trigger starts a
 * walk, arrival starts Hope's talk, and Step begins only when the talk runner has reached the
 * hand-over scene. From then on CurrentObject is the gnat or Tavik in play, and m_fTime is the
 * progress of its flight from 0 to 1. The cycle of pick, question and flight repeats until no
 * active gnat is left, and then the player is walked to the gem.
 */
#include "game/exercises/Level5MiniGame2.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/conversation/TalkScenes.h"
#include "game/exercises/DisplayQuestion.h"
#include "game/exercises/GnatExplosion.h"
#include "game/exercises/PlayDialog.h"
#include "game/levels/GetGem.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/HopeTalk.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(Level5MiniGame2);

namespace {

// Flight progress per second: a gnat needs about 1.7 seconds each way.
constexpr float kGnatRate = 0.6f;
// About 2.9 seconds for a Tavik's flight.
constexpr float kTavikRate = 0.35f;
constexpr std::string_view kGnat = "Gnat";
// The follow-up script that Hope's talk hands over to; once it is her scene
// the questions may start.
constexpr std::string_view kHandedOver = "L5TuiTerminateScene";

// Matches the word anywhere in the name, so numbered gnats count too.
bool IsGnatName(std::string_view name) {
    return name.find(kGnat) != std::string_view::npos;
}

bool Walking() {
    PlayerMovement* walker = world::PlayerController();
    return walker && walker->m_bMovingToPosition();
}

}  // namespace

// The target is read once here, so moving "TavikTo" later has no effect on the flights.
void Level5MiniGame2::Start() {
    if (engine::Transform* to = transform()->Find("TavikTo")) TavikFlyToPos = to->position();
}

// The player ends the walk facing the gem. Without the spot or the controller no walk is started.
void Level5MiniGame2::WalkPlayerTo(const std::string& child) {
    engine::Transform* spot = transform()->Find(child);
    PlayerMovement* walker = world::PlayerController();
    if (!spot || !walker) return;
    engine::Vector3 to = spot->position();
    if (child == "StandingPt") to.y -= 1.f;
    walker->MoveToPosition(to, exercises::PositionOf(engine::GameObject::Find("Gem")));
}

void Level5MiniGame2::OnTriggerEnter(engine::Collider& /*other*/) {
    WalkPlayerTo("StandingPt");
    m_bPlayerMovingToPoint = true;
}

void Level5MiniGame2::Update() {
    // Arrival is tested first, so Hope's talk can be tried in the same frame. With no player
    // controller Walking() is false and arrival follows at once.
    if (m_bPlayerMovingToPoint && !Walking()) Arrive();
    if (m_bTuiConversationStarts) StartHopesTalk();
    // The questions need all three: the player has arrived, Hope's talk has been launched, and the
    // runner has moved on to the follow-up script.
    if (GameStart && !m_bTuiConversationStarts && HopesTalkHasHandedOver()) {
        world::SetPlayerMovement(false, "L5StepsMiniGame2");
        Step();
    }
    exercises::RemoveSpentBurst(explosionEffect);
}

void Level5MiniGame2::Arrive() {
    GameStart = true;
    // With the volume off, the player cannot set off the walk again during the game.
    if (auto* volume = GetComponent<engine::Collider>()) volume->SetEnabled(false);
    world::SetPlayerMovement(false, "L5StepsMiniGame2");
    Global::MoveCameraBasedOnID(CameraID);
    world::PlayClip(Global::GetPlayer(), "aim idle");
    if (auto* hope = engine::FindOnObject<HopeTalk>("Hope")) hope->HopeFlyTo("35033");
    m_bTuiConversationStarts = true;
    m_bPlayerMovingToPoint = false;
}

void Level5MiniGame2::StartHopesTalk() {
    auto* hope = engine::FindOnObject<HopeTalk>("Hope");
    // Tried again each frame until Hope has landed and the talk runner is found; the flag is
    // cleared only on the last line.
    if (!hope || hope->m_bMovingToTarget) return;
    if (engine::GameObject* player = Global::GetPlayer())
        world::FaceLevel(*hope->gameObject(), player->transform()->position());
    Global::CurrentInteractNPC() = "Hope";
    auto* runner = engine::FindOnObject<TalkScenes>("GUI");
    if (!runner) return;
    runner->SetEnabled(true);
    runner->m_currentTuiScene() = "L5HopeScene2";
    m_bTuiConversationStarts = false;
}

bool Level5MiniGame2::HopesTalkHasHandedOver() const {
    auto* runner = engine::FindOnObject<TalkScenes>("GUI");
    return runner && runner->m_currentTuiScene() == kHandedOver;
}

DisplayQuestion* Level5MiniGame2::Question() const {
    return CurrentObject ? CurrentObject->GetComponent<DisplayQuestion>() : nullptr;
}

// Adds rate times frame time: at 0.6 and frames of 0.1 seconds each step is 0.06, so the 17th
// reaches 1.02 and completes. The reset to 0 readies m_fTime for the next flight.
bool Level5MiniGame2::Advance(float rate) {
    m_fTime += rate * engine::Time::deltaTime();
    if (m_fTime < 1.f) return false;
    m_fTime = 0.f;
    return true;
}

void Level5MiniGame2::Step() {
    switch (Status) {
        case Lv5MiniGame2Status::PickingGnat:
            if (engine::Input::GetMouseButton(0)) PickGnat();
            break;
        case Lv5MiniGame2Status::GnatFlyDown: {
            if (!CurrentObject) break;
            const bool arrived = Advance(kGnatRate);
            // Advance has already put m_fTime back to 0 on arrival, so 1 is passed instead;
            // otherwise the gnat would jump back to its start.
            CurrentObject->transform()->SetPosition(
                glm::mix(StartPos, exercises::PositionOf(CenterPos.Get()), arrived ? 1.f : m_fTime));
            if (!arrived) break;
            if (DisplayQuestion* question = Question()) {
                question->SetEnabled(true);
                question->Activate();
            }
            Status = Lv5MiniGame2Status::AnsweringQuestions;
            break;
        }
        case Lv5MiniGame2Status::AnsweringQuestions: {
            DisplayQuestion* question = Question();
            if (!question || !question->bFinishedAnswering) break;
            // StartPos is reused for the flight back, which sets out from where the gnat is now.
            StartPos = CurrentObject->transform()->position();
            Status = question->bCorrectAnswer ? Lv5MiniGame2Status::GnatChangeToTavik
                                              : Lv5MiniGame2Status::GnatFlyBack;
            break;
        }
        case Lv5MiniGame2Status::GnatFlyBack: {
            if (!CurrentObject) break;
            const bool arrived = Advance(kGnatRate);
            // GnatOriginalPos was stored at the pick and is not touched by the answer, so the gnat
            // returns to its own place.
            CurrentObject->transform()->SetPosition(glm::mix(StartPos, GnatOriginalPos, arrived ? 1.f : m_fTime));
            if (DisplayQuestion* question = Question()) question->SetEnabled(false);
            if (arrived) Status = Lv5MiniGame2Status::PickingGnat;
            break;
        }
        case Lv5MiniGame2Status::GnatChangeToTavik:
            TurnIntoTavik();
            break;
        case Lv5MiniGame2Status::AfterDialog: {
            PlayDialog* line = CurrentObject ? CurrentObject->GetComponent<PlayDialog>() : nullptr;
            if (!line) break;
            // Started before IsPlaying is read, since a line not yet begun could pass for one that
            // has ended.
            if (!line->StartPlaying) line->StartDialog();
            if (!line->IsPlaying) Status = Lv5MiniGame2Status::TavikFlyAway;
            break;
        }
        case Lv5MiniGame2Status::TavikFlyAway: {
            if (!CurrentObject) break;
            m_fTime += kTavikRate * engine::Time::deltaTime();
            // From where the Tavik is now, so it slows as it nears the point.
            engine::Transform* tavik = CurrentObject->transform();
            // Progress can overshoot, to 1.01 for example; the cap makes the last step land
            // exactly on the point.
            tavik->SetPosition(glm::mix(tavik->position(), TavikFlyToPos, std::min(m_fTime, 1.f)));
            if (m_fTime < 1.f) break;
            m_fTime = 0.f;
            TavikLeft();
            break;
        }
        // Movement is switched on in every frame of the walk and off again on arrival; only then
        // is the gem's GetGem enabled.
        case Lv5MiniGame2Status::WalkToGemPos:
            world::SetPlayerMovement(true, "L5StepsMiniGame4");
            Global::MoveCameraBasedOnID("25011");
            if (Walking()) break;
            world::SetPlayerMovement(false, "L5StepsMiniGame5");
            if (auto* gem = engine::FindOnObject<GetGem>("Gem")) gem->SetEnabled(true);
            Status = Lv5MiniGame2Status::GetGem;
            break;
        case Lv5MiniGame2Status::GetGem:
            world::SetPlayerMovement(true, "L5StepsMiniGame2");
            if (!engine::GameObject::Find("Gem")) break;
            Global::GemObtainedForTheLevel = true;
            world::SetPlayerMovement(true, "L5StepsMiniGame6");
            SetEnabled(false);
            break;
    }
}

// Children may share a name, so the search goes on past those that are hidden or carry no
// question.
engine::GameObject* Level5MiniGame2::GnatNamed(const std::string& name) const {
    if (!IsGnatName(name)) return nullptr;
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* gnat = child->gameObject();
        if (gnat->name() == name && gnat->activeInHierarchy() && gnat->GetComponent<DisplayQuestion>())
            return gnat;
    }
    return nullptr;
}

// Only a live gnat of this game counts: a hit on a Tavik, another level's
// gnat or a gnat already gone leaves the game waiting for a pick.
void Level5MiniGame2::PickGnat() {
    // The loop does not stop at the first match: with several gnats under the pointer the last one
    // listed is taken.
    for (const std::string& name : Global::GetMousePosToAllObj()) {
        engine::GameObject* gnat = GnatNamed(name);
        if (!gnat) continue;
        CurrentObject = gnat;
        GnatOriginalPos = StartPos = gnat->transform()->position();
        m_fTime = 0.f;
        Status = Lv5MiniGame2Status::GnatFlyDown;
    }
}

// Swaps the gnat for its Tavik on the same spot. The position and the Tavik are read before
// CurrentObject changes, and from then on the spoken line and the flight work on the Tavik. Hiding
// the gnat also takes it out of the count in AnyGnatLeft.
void Level5MiniGame2::TurnIntoTavik() {
    DisplayQuestion* question = Question();
    engine::GameObject* tavik = question ? question->CorrespondingTavik.Get() : nullptr;
    if (!tavik) return;
    const engine::Vector3 at = CurrentObject->transform()->position();
    tavik->transform()->SetPosition(at);
    CurrentObject->SetActive(false);
    CurrentObject = tavik;
    explosionEffect = exercises::BurstGnat(at);
    Status = Lv5MiniGame2Status::AfterDialog;
}

// Looks at direct children only. Gnats answered wrongly stay active and so still have to be
// solved.
bool Level5MiniGame2::AnyGnatLeft() const {
    return std::any_of(transform()->children().begin(), transform()->children().end(), [](engine::Transform* c) {
        return IsGnatName(c->gameObject()->name()) && c->gameObject()->activeSelf();
    });
}

// Hides the Tavik, then either waits for the next pick or begins the ending.
void Level5MiniGame2::TavikLeft() {
    CurrentObject->SetActive(false);
    if (AnyGnatLeft()) {
        Status = Lv5MiniGame2Status::PickingGnat;
        return;
    }
    // The gem's movement and the player's walk start together; WalkToGemPos waits for the walk
    // alone.
    if (auto* rise = engine::FindOnObject<ObjectMovement>("Gem")) rise->SetEnabled(true);
    Status = Lv5MiniGame2Status::WalkToGemPos;
    WalkPlayerTo("WalkToPos");
    world::SetPlayerMovement(true, "L5StepsMiniGame7");
    if (auto* camera = engine::FindOnObject<CameraMovement>("Main Camera")) camera->m_bCameraLookAt = false;
}
