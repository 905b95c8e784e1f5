/*
 * Runs a question encounter as a state machine. Update circles the gnats, waits for the player to
 * come near, and from then on calls Step whenever m_fStatusTime is past the step delay. PickGnat,
 * FlyDown and AnswerQuestion lead to ChangeToTavik and TavikFlyAway after a right answer, or to
 * FlyBack and AfterDialog after a wrong one; both ways return to PickGnat until no gnat is left. A
 * state sets m_fStatusTime to choose the pause before the next one, and the flights share
 * m_fMoveTime as their progress, so a finished flight must put it back to 0.
 */
#include "game/world/L4GnatsTalk.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/CameraMovement.h"
#include "game/world/PlayerMovement.h"
#include "game/world/Links.h"
#include "game/world/WorldMotion.h"

ENGINE_REGISTER_COMPONENT(L4GnatsTalk);

namespace {

constexpr float kStepDelay = 1.5f;
constexpr float kTriggerDistance = 5.5f;
// The first pass asks the first four gnats in list order.
constexpr int kFirstPassGnats = 4;
// How long past its length an end line may hold the encounter.
constexpr float kEndLineMargin = 1.f;
const engine::Vector3 kWorldLeft{-1, 0, 0};

PlayerMovement* MovementOf(engine::GameObject* player) {
    return player ? player->GetComponent<PlayerMovement>() : nullptr;
}

// The cast gives null for a null component, so the result of QuestionOf can be passed in untested.
GnatQuestionLink* AsQuestion(engine::Component* question) {
    return dynamic_cast<GnatQuestionLink*>(question);
}

}  // namespace

void L4GnatsTalk::Update() {
    const bool anyCircled = CircleGnats();
    if (!m_bTriggered) {
        // Without a gnat the encounter does not start, so the player is not frozen for nothing.
        if (anyCircled) CheckTrigger();
        return;
    }
    m_fStatusTime += engine::Time::deltaTime();
    // What a state leaves in m_fStatusTime sets the pause: 0 gives about 1.5 s, 0.5 gives 1 s, 1
    // gives 0.5 s, and kStepDelay lets the next state run on the following frame. The time keeps
    // growing, so past the delay a state runs every frame until it resets it.
    if (m_fStatusTime > kStepDelay) Step();
}

// The gnat being asked leaves the circle once its state's wait is over.
bool L4GnatsTalk::CircleGnats() {
    bool any = false;
    const engine::Vector3 centre = transform()->position();
    for (int i = 0; i < static_cast<int>(m_Gnats.size()); ++i) {
        engine::GameObject* gnat = GnatAt(i);
        if (!gnat) continue;
        any = true;
        // The flight states set this gnat's position themselves, and circling would pull it off
        // their line.
        if (m_bTriggered && m_fStatusTime > kStepDelay && i == m_iCurrentGnat) continue;
        world::CircleAbout(*gnat->transform(), centre);
    }
    return any;
}

void L4GnatsTalk::CheckTrigger() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    engine::Transform& body = *player->transform();
    const engine::Vector3 spot = transform()->position();
    if (glm::distance(body.position(), spot) >= kTriggerDistance) return;

    // Aiming at the player's own height keeps the body upright. The turn must come before forward
    // and up are read below, since the question point and the camera view are placed by them.
    body.LookAt({spot.x, body.position().y, spot.z});
    m_bTriggered = true;
    m_status = GnatsTalkStatus::PickGnat;
    const engine::Vector3 at = body.position();
    const engine::Vector3 forward = body.forward();
    const engine::Vector3 up = body.up();
    // With the player at the origin, forward (0, 0, 1) and up (0, 1, 0), the question point lies
    // at (0, 1, 2) and the camera view at (-1, 1.3, -1). The sideways shift follows the world
    // axis, whichever way the player faces.
    if (m_QuestionPos) m_QuestionPos->transform()->SetPosition(at + 2.f * forward + up);
    if (PlayerMovement* movement = MovementOf(player)) movement->SetMovement(false, "L4GnatsTalk2");
    if (engine::GameObject* view = Global::GetCameraObj(CameraID, false))
        view->transform()->SetPosition(at - forward + 1.3f * up + kWorldLeft);
    // Called after the view point has been moved, because the same ID selects it.
    Global::MoveCameraBasedOnID(CameraID);
    if (auto* clips = player->GetComponent<engine::Animation>()) clips->Play("aim idle");
}

void L4GnatsTalk::Step() {
    switch (m_status) {
        case GnatsTalkStatus::Default:
            break;
        case GnatsTalkStatus::PickGnat:
            PickGnat();
            break;
        case GnatsTalkStatus::GnatFlyDown:
            FlyDown();
            break;
        case GnatsTalkStatus::AnsweringQuestions:
            AnswerQuestion();
            break;
        case GnatsTalkStatus::GnatFlyBack:
            FlyBack();
            break;
        case GnatsTalkStatus::AfterDialog:
            AfterDialog();
            break;
        case GnatsTalkStatus::GnatChangeToTavik:
            ChangeToTavik();
            break;
        case GnatsTalkStatus::MoverFlyAway:
            TavikFlyAway();
            break;
    }
}

// Past the first pass, or wherever the index finds no gnat, the gnats left
// are asked again from the lowest index up.
void L4GnatsTalk::PickGnat() {
    const int count = static_cast<int>(m_Gnats.size());
    // With six gnats of which 1 and 4 are left, index 4 leads back to gnat 1; gnat 4 gets its turn
    // only when gnat 1 has been answered right and is gone.
    if (m_iCurrentGnat >= kFirstPassGnats || m_iCurrentGnat >= count || !GnatAt(m_iCurrentGnat)) {
        int found = -1;
        for (int i = 0; i < count && found < 0; ++i) {
            if (GnatAt(i)) found = i;
        }
        if (found < 0) {
            EndEncounter();
            return;
        }
        m_iCurrentGnat = found;
    }
    m_CurMover = GnatAt(m_iCurrentGnat);
    // FlyBack returns the gnat to this position after a wrong answer.
    m_vStartPos = m_CurMover->transform()->position();
    m_fStatusTime = 0.f;
    m_status = GnatsTalkStatus::GnatFlyDown;
}

void L4GnatsTalk::FlyDown() {
    engine::GameObject* gnat = m_CurMover.Get();
    if (!gnat || !m_QuestionPos) {
        m_status = GnatsTalkStatus::PickGnat;
        return;
    }
    // The progress grows by 1 per second, so the flight down takes one second.
    m_fMoveTime += engine::Time::deltaTime();
    gnat->transform()->SetPosition(
        engine::math::Lerp(m_vStartPos, m_QuestionPos->transform()->position(), m_fMoveTime));
    if (m_fMoveTime < 1.f) return;
    m_status = GnatsTalkStatus::AnsweringQuestions;
    // Called once per asking, on arrival. m_fStatusTime is left as it is, so AnswerQuestion polls
    // from the next frame on.
    if (GnatQuestionLink* question = AsQuestion(QuestionOf(gnat))) question->Activate();
    m_fMoveTime = 0.f;
}

// A gnat without a question cannot be answered; it is let go as if answered
// right, so that the encounter can still end.
void L4GnatsTalk::AnswerQuestion() {
    engine::Component* component = QuestionOf(m_CurMover.Get());
    GnatQuestionLink* question = AsQuestion(component);
    if (!question) {
        engine::Log::Error("<L4GnatsTalk_Error>: a gnat without its question");
        m_status = GnatsTalkStatus::GnatChangeToTavik;
        m_fStatusTime = kStepDelay;
        return;
    }
    component->SetEnabled(true);
    if (!question->FinishedAnswering()) return;
    if (question->CorrectAnswer()) {
        m_status = GnatsTalkStatus::GnatChangeToTavik;
        m_fStatusTime = kStepDelay;
    } else {
        m_status = GnatsTalkStatus::GnatFlyBack;
        // Switched off for the flight back; the SetEnabled call above switches it on again when
        // this gnat is asked once more.
        component->SetEnabled(false);
        m_fStatusTime = 1.f;
    }
}

void L4GnatsTalk::FlyBack() {
    // Progress of exactly 0 marks the first step of the flight, which starts the voice once and
    // not on every frame.
    if (m_fMoveTime == 0.f) {
        if (auto* voice = GetComponent<engine::AudioSource>()) {
            const bool second = engine::Random::Range(0, 2) == 1;
            voice->SetClip(second ? L4GnatsEndAudioClip2 : L4GnatsEndAudioClip1);
            voice->Play();
        }
    }
    // At half speed the way back takes two seconds.
    m_fMoveTime += engine::Time::deltaTime() * 0.5f;
    if (engine::GameObject* gnat = m_CurMover.Get(); gnat && m_QuestionPos) {
        gnat->transform()->SetPosition(
            engine::math::Lerp(m_QuestionPos->transform()->position(), m_vStartPos, m_fMoveTime));
    }
    if (m_fMoveTime < 1.f) return;
    m_status = GnatsTalkStatus::AfterDialog;
    m_fMoveTime = 0.f;
    m_fStatusTime = 0.f;
}

// The end line is let finish, but never holds the player longer than its
// own length and a margin, and a source without a line holds nothing.
void L4GnatsTalk::AfterDialog() {
    auto* voice = GetComponent<engine::AudioSource>();
    const std::shared_ptr<engine::AudioClip> line = voice ? voice->clip() : nullptr;
    // m_fStatusTime was put to 0 when the gnat got back, so a line of 4 s is cut off at 1.5 + 4 +
    // 1 = 6.5 s after that at the latest.
    if (line && voice->time() < line->length() &&
        m_fStatusTime < kStepDelay + line->length() + kEndLineMargin)
        return;
    if (voice) voice->Stop();
    m_status = GnatsTalkStatus::PickGnat;
    m_fStatusTime = 0.5f;
    // The gnat answered wrong still exists, so the index has to be moved off it by hand before the
    // missing ones are skipped.
    ++m_iCurrentGnat;
    AdvancePastMissingGnats();
}

void L4GnatsTalk::ChangeToTavik() {
    engine::GameObject* gnat = m_CurMover.Get();
    if (!gnat) {
        m_status = GnatsTalkStatus::PickGnat;
        return;
    }
    const engine::Vector3 at = gnat->transform()->position();
    const engine::Quaternion upright(1, 0, 0, 0);
    m_TempTavik = m_Tavik.empty() ? nullptr : engine::Resources::Instantiate(m_Tavik, at, upright);
    if (!m_Effect.empty()) engine::Resources::Instantiate(m_Effect, at, upright);
    SoundPlayer::PlaySound("sfx-pop", 1.f);
    // From here on GnatAt treats the gnat as missing, so it is neither circled nor picked again.
    // Its position was read above, before this call.
    engine::Destroy(gnat);
    m_status = GnatsTalkStatus::MoverFlyAway;
    m_fStatusTime = 0.f;
}

void L4GnatsTalk::TavikFlyAway() {
    m_fMoveTime += engine::Time::deltaTime() * 0.5f;
    // Without a Tavik or one of the two points nothing is moved, but the progress still runs to 1
    // and the encounter goes on.
    if (engine::GameObject* tavik = m_TempTavik.Get(); tavik && m_QuestionPos && m_FlyAwayPos) {
        tavik->transform()->SetPosition(engine::math::Lerp(
            m_QuestionPos->transform()->position(), m_FlyAwayPos->transform()->position(), m_fMoveTime));
    }
    if (m_fMoveTime < 1.f) return;
    // No increment is needed here: the gnat just answered is destroyed, so the index moves off it
    // as a missing one.
    AdvancePastMissingGnats();
    if (engine::GameObject* tavik = m_TempTavik.Get()) engine::Destroy(tavik);
    m_status = GnatsTalkStatus::PickGnat;
    m_fMoveTime = 0.f;
    m_fStatusTime = 0.f;
}

void L4GnatsTalk::EndEncounter() {
    // m_bTriggered stays set, so the player coming near again does not restart the encounter, and
    // Step does nothing in this state.
    m_status = GnatsTalkStatus::Default;
    if (PlayerMovement* movement = MovementOf(Global::GetPlayer()))
        movement->SetMovement(true, "L4GnatsTalk");
    if (auto* follow = engine::FindOnObject<CameraMovement>("Main Camera")) follow->m_bCameraLookAt = false;
}

// Null past the list and for a gnat destroyed this frame or before.
engine::GameObject* L4GnatsTalk::GnatAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Gnats.size())) return nullptr;
    engine::GameObject* gnat = m_Gnats[static_cast<std::size_t>(index)].Get();
    return gnat && !gnat->IsDestroyRequested() ? gnat : nullptr;
}

engine::Component* L4GnatsTalk::QuestionOf(engine::GameObject* gnat) const {
    // Looked up by class name and returned as a plain component: callers enable or disable it as
    // such and reach the question itself through AsQuestion.
    return gnat ? gnat->GetComponent("DisplayQuestion") : nullptr;
}

void L4GnatsTalk::AdvancePastMissingGnats() {
    // The index may end at the size of the list, which PickGnat takes as a reason to search again
    // from 0.
    while (m_iCurrentGnat < static_cast<int>(m_Gnats.size()) && !GnatAt(m_iCurrentGnat))
        ++m_iCurrentGnat;
}
