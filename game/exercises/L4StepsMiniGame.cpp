/*
 * Runs the level 4 game in which Taviks tell the steps and fly into the gem. Update is a state
 * machine on flags, one phase a frame: the gathering, then for each grabbed Tavik a walk, a talk
 * and a flight, and at last the end scene. TakeNextTavik is the state between rounds and starts
 * either the next round or the end. The phases share the timer m_fTime, so one that counts from
 * zero relies on an earlier one to reset it. Hope's talk runs beside them until the end scene
 * begins.
 */
#include "game/exercises/L4StepsMiniGame.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/MathHelpers.h"
#include "engine/render/Renderer.h"
#include "game/conversation/TalkScenes.h"
#include "game/exercises/L4Tavik.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/HopeTalk.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(L4StepsMiniGame);

namespace {

constexpr const char* kTag = "<L4StepsMiniGame_Error>";
constexpr const char* kHopePoint = "34035";
constexpr const char* kCameraPoint = "24003";
// The gem can be clicked from within this distance of the game's point.
constexpr float kGemReach = 3.f;
// The talking point counts as reached within this distance.
constexpr float kArrived = 0.5f;
// The Tavik sits in the player's hand for this part of the "take".
constexpr float kInHand = 0.9f;
// The end scene's clock gains 0.4 a second, so hovering up to 1.5 lasts 3.75 seconds and the
// flight up to 1 lasts 2.5.
constexpr float kEndRate = 0.4f;
constexpr float kHoverTime = 1.5f;

// Matched by index with m_HoverPos, which must not have more entries than there are names here.
// The Tavik with the same index hovers at that letter in the end scene.
constexpr const char* kHoverLetters[] = {"STexture", "TTexture", "PTexture", "LastSTexture"};
constexpr const char* kAllLetters[] = {"STexture", "TTexture", "ETexture", "PTexture",
                                       "LastSTexture"};

// The letter that the step just said lights: T after the first, then E, P
// and the last S.
const char* LetterAfterStep(int step) {
    switch (step) {
        case 1: return "TTexture";
        case 2: return "ETexture";
        case 3: return "PTexture";
        default: return "LastSTexture";
    }
}

engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform()->position() : engine::Vector3(0, 0, 0);
}

// The share is of the distance still left, not of the whole way, so a growing share speeds the
// object up: from 10 units away 0.5 leaves 5, and 0.6 in the next frame leaves 2. A share of 1
// reaches the target.
void MoveBy(engine::GameObject& object, const engine::Vector3& to, float share) {
    engine::Transform* at = object.transform();
    at->SetPosition(engine::math::Lerp(at->position(), to, share));
}

engine::Animation* ClipsOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Animation>() : nullptr;
}

void StartTalk(const std::string& speaker) {
    // The speaker is set before the runner is enabled, so it is in place when the talk starts.
    Global::CurrentInteractNPC() = speaker;
    if (auto* runner = engine::RequireOnObject<TalkScenes>("GUI", kTag)) runner->SetEnabled(true);
}

void StopCameraLook() {
    if (auto* camera = engine::FindOnObject<CameraMovement>("Main Camera")) camera->m_bCameraLookAt = false;
}

}  // namespace

void L4StepsMiniGame::Start() {
    player = Global::GetPlayer();
    for (std::size_t i = 0; i < m_HoverPos.size(); ++i) {
        m_HoverPos[i] = engine::GameObject::Find(kHoverLetters[i]);
        if (!m_HoverPos[i]) engine::Log::Error(std::string(kTag) + ": no " + kHoverLetters[i]);
    }
}

void L4StepsMiniGame::Update() {
    // Nothing clears this flag here, so once the end scene has begun neither the rounds nor Hope's
    // talk run again.
    if (m_bEndScene) {
        EndStep();
        return;
    }
    if (!m_bGameActive) {
        CallHopeOnGemClick();
        if (m_bInteracted) Gather();
    } else if (m_bMovingPlayer) {
        WalkStep();
    } else if (m_bTalkingToTavik) {
        TalkStep();
    } else if (m_bTavikMovingToGem) {
        ToGemStep();
    } else {
        TakeNextTavik();
    }
    HopeTalkStep();
}

void L4StepsMiniGame::SwitchSceneName() {
    if (auto* runner = engine::RequireOnObject<TalkScenes>("GUI", kTag))
        runner->SetCurrentDialogue("L4TavikScene" + std::to_string(m_iDisplayedQuestion));
}

// ---- before the game ----

void L4StepsMiniGame::CallHopeOnGemClick() {
    engine::GameObject* body = player.Get();
    if (!body) {
        player = Global::GetPlayer();
        return;
    }
    // The spot lies two units from this object, against its right axis; the reach is measured from
    // there and not from the gem.
    const engine::Vector3 spot = transform()->position() - 2.f * transform()->right();
    if (glm::distance(body->transform()->position(), spot) >= kGemReach) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::GameObject* clicked = Global::GetMouseToObject();
    if (!clicked || clicked->name() != "Gem4") return;

    if (auto* hope = engine::RequireOnObject<HopeTalk>("Hope", kTag)) {
        hope->HopeFlyTo(kHopePoint);
        world::FaceLevel(*hope->gameObject(), body->transform()->position());
    }
    world::SetPlayerMovement(false, "L4StepsMiniGame4");
    world::PlayClip(body, "idle");
    // HopeTalkStep sees this at the end of the same Update and holds the talk back while Hope is
    // moving.
    m_bTuiFlyingDown = true;
}

void L4StepsMiniGame::Gather() {
    m_fTime += engine::Time::deltaTime();
    // The two lists are paired by index; a Tavik without a waiting point stays where it is.
    const std::size_t n = std::min(m_Taviks.size(), m_TaviksWaitPos.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (m_Taviks[i] && m_TaviksWaitPos[i]) MoveBy(*m_Taviks[i], PositionOf(m_TaviksWaitPos[i]), m_fTime);
    }
    if (m_fTime >= 1.f) {
        m_bGameActive = true;
        ShowLetter("STexture", true);
    }
}

void L4StepsMiniGame::HopeTalkStep() {
    if (!m_bTuiFlyingDown) return;
    auto* hope = engine::FindOnObject<HopeTalk>("Hope");
    // Waits only for a Hope that is there and moving; with none found the talk starts at once.
    if (hope && hope->m_bMovingToTarget) return;
    StartTalk("Hope");
    if (auto* runner = engine::FindOnObject<TalkScenes>("GUI")) runner->m_currentTuiScene() = "L4HopeScene9";
    m_bTuiFlyingDown = false;
}

// ---- one Tavik's round: walk, talk, to the gem ----

engine::GameObject* L4StepsMiniGame::Current() const {
    // An index outside the list gives none. TalkStep then drops the talk, while ToGemStep just
    // lets its second run out.
    if (m_iCurrentQuestion < 0 || m_iCurrentQuestion >= int(m_Taviks.size())) return nullptr;
    return m_Taviks[std::size_t(m_iCurrentQuestion)].Get();
}

L4Tavik* L4StepsMiniGame::TavikOf(const engine::Ref<engine::GameObject>& tavik) const {
    return tavik ? tavik->GetComponent<L4Tavik>() : nullptr;
}

engine::Vector3 L4StepsMiniGame::GemPosition() const {
    return PositionOf(m_Gem);
}

void L4StepsMiniGame::WalkStep() {
    engine::GameObject* body = Global::GetPlayer();
    auto* walker = body ? body->GetComponent<PlayerMovement>() : nullptr;
    if (!body || !m_PlayerMoveTo) {
        engine::Log::Error(std::string(kTag) + ": no player or talking point");
        m_bMovingPlayer = false;
        return;
    }
    const engine::Vector3 point = PositionOf(m_PlayerMoveTo);
    // The talking point stands at head height; the player is measured from
    // its feet one unit up and walks to the point one unit down.
    const engine::Vector3 head = body->transform()->position() + engine::Vector3(0, 1, 0);
    // Until the player is near enough, the walk is ordered anew each frame and the phase does not
    // change.
    if (glm::distance(head, point) >= kArrived) {
        if (walker) {
            walker->MoveToPosition(point - engine::Vector3(0, 1, 0), GemPosition(),
                                   m_Gem ? m_Gem->name() : std::string());
        }
        return;
    }
    world::SetPlayerMovement(false, "L4StepsMiniGame");
    world::PlayClip(body, "take");
    Global::MoveCameraBasedOnID(kCameraPoint);
    m_fTime = 0.f;
    // A negative value means that the Tavik has not left the hand yet; TalkStep tests for it to
    // record the start of the flight once.
    m_fMoveFromTime = -1.f;
    m_bMovingPlayer = false;
    m_bTalkingToTavik = true;
}

void L4StepsMiniGame::TalkStep() {
    engine::GameObject* tavik = Current();
    engine::GameObject* body = Global::GetPlayer();
    if (!tavik || !body) {
        m_bTalkingToTavik = false;
        return;
    }
    engine::Animation* clips = ClipsOf(body);
    if (clips && clips->IsPlaying("take")) {
        // The timer runs with the clip here, and the Tavik, hidden since it was grabbed, shows
        // again and follows the hand for the first 0.9 seconds.
        m_fTime += engine::Time::deltaTime();
        tavik->SetActive(true);
        if (m_fTime < kInHand) {
            const std::string hand = (body->name() == "Boy" ? "boy" : "girl") + std::string(" L Hand");
            if (engine::GameObject* held = world::FindObjectAnyState(hand))
                tavik->transform()->SetPosition(held->transform()->position());
        }
    }
    // The talk starts in the first frame of this phase, while the clip may still be playing; the
    // flag keeps it from starting again each frame.
    if (!m_bDoneTalking) {
        m_bDoneTalking = true;
        SwitchSceneName();
        StartTalk(tavik->name());
        return;
    }
    auto* walker = body->GetComponent<PlayerMovement>();
    // Being allowed to move again is the sign that the talk is over. WalkStep took movement away
    // before this phase, so the Tavik waits here meanwhile.
    if (!walker || !walker->GetMovement()) return;

    // The talk has ended and freed the player: the Tavik leaves the hand
    // for its point, on the timer that the take left behind.
    if (m_fMoveFromTime < 0.f) {
        // Capped at 1, the end of the flight. A take that ran that long leaves no way to fly, and
        // the Tavik goes to its point at once.
        m_fMoveFromTime = std::min(m_fTime, 1.f);
        m_vTavikMoveFrom = tavik->transform()->position();
    }
    m_fTime += 0.5f * engine::Time::deltaTime();
    // The share is rescaled to run from 0 to 1 over what is left of the timer: leaving the hand at
    // 0.6, a timer of 0.8 gives 0.2 / 0.4 = 0.5. At half speed that whole flight takes 0.8
    // seconds.
    const float rest = 1.f - m_fMoveFromTime;
    const float share = rest > 0.f ? (m_fTime - m_fMoveFromTime) / rest : 1.f;
    tavik->transform()->SetPosition(
        engine::math::Lerp(m_vTavikMoveFrom, PositionOf(m_TavikMoveTo), std::clamp(share, 0.f, 1.f)));
    if (m_fTime < 1.f) return;

    // The letter must be chosen before the count goes up: after talk 1 the T lights, then the
    // count becomes 2 for the next talk.
    ShowLetter(LetterAfterStep(m_iDisplayedQuestion), true);
    ++m_iDisplayedQuestion;
    tavik->SetActive(true);
    // Takes the Tavik out of the search in TakeNextTavik, which could otherwise start the same
    // round again.
    if (L4Tavik* step = tavik->GetComponent<L4Tavik>()) step->m_bCollected = true;
    StopCameraLook();
    m_fTime = 0.f;
    m_bTalkingToTavik = false;
    m_bTavikMovingToGem = true;
}

void L4StepsMiniGame::ToGemStep() {
    engine::GameObject* tavik = Current();
    m_fTime += engine::Time::deltaTime();
    if (tavik) MoveBy(*tavik, GemPosition(), m_fTime);
    if (m_fTime < 1.f) return;
    if (tavik) tavik->SetActive(false);
    // With all the phase flags down, the next frame goes to TakeNextTavik.
    m_bTavikMovingToGem = false;
}

void L4StepsMiniGame::TakeNextTavik() {
    bool allCollected = true;
    for (std::size_t i = 0; i < m_Taviks.size(); ++i) {
        L4Tavik* tavik = TavikOf(m_Taviks[i]);
        // An empty slot, or an object without L4Tavik, does not hold up the end.
        if (!tavik) continue;
        if (tavik->m_bCollected) continue;
        allCollected = false;
        if (!tavik->m_bGrabbed) continue;
        // Lets the player move for the walk; WalkStep takes this back on arrival.
        world::SetPlayerMovement(true, "L4StepsMiniGame2");
        tavik->gameObject()->SetActive(false);
        m_iCurrentQuestion = int(i);
        m_bDoneTalking = false;
        m_bMovingPlayer = true;
        return;
    }
    if (!allCollected) return;
    for (const char* letter : kAllLetters) ShowLetter(letter, false);
    m_bEndScene = true;
    world::SetPlayerMovement(false, "L4StepsMiniGame3");
    Global::MoveCameraBasedOnID(kCameraPoint);
    // The end scene counts from zero, and the last flight has left the timer at 1 or more.
    m_fTime = 0.f;
}

// ---- the end ----

void L4StepsMiniGame::EndStep() {
    switch (m_EndStatus) {
        case EndPartStatus::TaviksExit:
            m_fTime += kEndRate * engine::Time::deltaTime();
            for (std::size_t i = 0; i < m_Taviks.size(); ++i) {
                engine::GameObject* tavik = m_Taviks[i].Get();
                if (!tavik) continue;
                tavik->SetActive(true);
                // A Tavik without a hover point is still shown but stays in place.
                if (i < m_HoverPos.size() && m_HoverPos[i]) MoveBy(*tavik, PositionOf(m_HoverPos[i]), m_fTime);
            }
            if (m_fTime >= kHoverTime) {
                m_fTime = 0.f;
                m_EndStatus = EndPartStatus::TaviksBreakRock;
            }
            break;
        case EndPartStatus::TaviksBreakRock:
            m_fTime += kEndRate * engine::Time::deltaTime();
            for (const auto& tavik : m_Taviks) {
                if (!tavik) continue;
                if (m_fTime < 1.f)
                    MoveBy(*tavik, GemPosition(), m_fTime);
                else
                    tavik->SetActive(false);
            }
            // The same frame has hidden the Taviks above, so the gem is freed only after they are
            // gone.
            if (m_fTime >= 1.f) m_EndStatus = EndPartStatus::GemAppear;
            break;
        case EndPartStatus::GemAppear:
            Global::MoveCameraBasedOnID(kCameraPoint);
            if (engine::GameObject* gem = m_Gem.Get()) {
                if (auto* rise = gem->GetComponent<ObjectMovement>()) rise->SetEnabled(true);
                if (auto* take = gem->GetComponent("GetGem")) take->SetEnabled(true);
            } else {
                engine::Log::Error(std::string(kTag) + ": no gem to free");
            }
            // The gem's components are enabled in a single frame; from then on the end scene does
            // nothing.
            m_EndStatus = EndPartStatus::Default;
            break;
        case EndPartStatus::Default:
            break;
    }
}

void L4StepsMiniGame::ShowLetter(const char* name, bool shown) {
    engine::GameObject* letter = world::FindObjectAnyState(name);
    auto* renderer = letter ? letter->GetComponent<engine::Renderer>() : nullptr;
    if (renderer)
        renderer->SetEnabled(shown);
    else
        engine::Log::Error(std::string(kTag) + ": no letter " + name);
}
