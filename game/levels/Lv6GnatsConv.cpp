/*
 * Stops the player near the child "Gnat", puts its question, and on the right answer sends the
 * child "Tavik" off from the gnat's place. Update runs the whole exchange: bActive marks that the
 * question has been put, bAnsweredCorrectly that the answer was right and the flight may run. The
 * flight ends by freeing the player and disabling the component.
 */
#include "game/levels/Lv6GnatsConv.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/ScriptedEvents.h"
#include "game/state/Global.h"
#include "game/world/Links.h"

ENGINE_REGISTER_COMPONENT(Lv6GnatsConv);

namespace {

constexpr float kStopReach = 2.f;
constexpr float kGoneReach = 2.f;

engine::GameObject* ChildNamed(engine::Transform* group, const char* name) {
    engine::Transform* child = group->Find(name);
    return child ? child->gameObject() : nullptr;
}

}  // namespace

void Lv6GnatsConv::Start() {
    // Taken before the swap moves the gnat: a gnat at (10, 1, 0) gives (16, 7, 0).
    if (engine::GameObject* gnat = ChildNamed(transform(), "Gnat"))
        FlyAwayPos = gnat->transform()->position() + engine::Vector3(6, 6, 0);
}

void Lv6GnatsConv::Update() {
    engine::GameObject* gnat = ChildNamed(transform(), "Gnat");
    engine::GameObject* tavik = ChildNamed(transform(), "Tavik");
    engine::Component* question = gnat ? gnat->GetComponent("DisplayQuestion") : nullptr;
    auto* asked = dynamic_cast<GnatQuestionLink*>(question);

    // bAnsweredCorrectly limits the swap to one frame; without it the two would trade places again
    // on every update. A non-null asked also means that gnat exists.
    if (bActive && asked && asked->FinishedAnswering() && asked->CorrectAnswer() && !bAnsweredCorrectly) {
        if (tavik) {
            const engine::Vector3 tavikAt = tavik->transform()->position();
            tavik->transform()->SetPosition(gnat->transform()->position());
            gnat->transform()->SetPosition(tavikAt);
        }
        bAnsweredCorrectly = true;
    }

    engine::GameObject* player = Global::GetPlayer();
    if (!bActive && gnat && player &&
        glm::distance(player->transform()->position(), gnat->transform()->position()) <= kStopReach) {
        bActive = true;
        if (question) question->SetEnabled(true);
        if (asked) asked->Activate();
        levels::SetPlayerMovement(false, "Lv6GnatsConv");
        levels::PlayerPlays("idle");
    }

    if (!bAnsweredCorrectly || !tavik) return;
    engine::Transform* flying = tavik->transform();
    // Covers a deltaTime share of the remaining way: 8 units off, a frame of 0.02 s moves it 0.16.
    // The steps shrink as it nears, hence the end test by reach and not by arrival.
    flying->SetPosition(glm::mix(flying->position(), FlyAwayPos, engine::Time::deltaTime()));
    if (glm::distance(flying->position(), FlyAwayPos) > kGoneReach) return;
    if (TalkScenes* runner = levels::Runner()) runner->SetEnabled(false);
    levels::SetPlayerMovement(true, "Lv6GnatsConv2");
    SetEnabled(false);
}
