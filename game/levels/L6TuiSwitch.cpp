/*
 * Hands the conversation over in two steps, with every name taken from the row. OnEnable silences
 * the character and the runner and sends Hope on her way; Update waits for her flight to end,
 * opens her talk and disables the component. Both steps ask HopeHasSomethingToSay, so that a
 * flight without a talk neither stops the player nor starts the runner.
 */
#include "game/levels/L6TuiSwitch.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/conversation/ScriptSwitchTable.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/PlayerControl.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/HopeTalk.h"
#include "game/world/WorldLookup.h"

namespace {

constexpr std::string_view kTag = "<L6TuiSwitch_Error>";

// An option outside the runner's list counts as not chosen.
bool Chosen(const TalkScenes& runner, int option) {
    const auto& chosen = runner.m_bChiceSelectedDetector;
    return option >= 0 && option < static_cast<int>(chosen.size()) && chosen[static_cast<std::size_t>(option)];
}

}  // namespace

void L6TuiSwitch::OnEnable() {
    if (auto* runner = engine::FindOnObject<TalkScenes>("GUI")) runner->SetEnabled(false);
    if (auto* talk = engine::RequireOnObject<CharacterInteraction>(m_row.character, kTag))
        talk->SetEnabled(false);
    world::PlayClip(engine::GameObject::Find(m_row.character), "idle");
    // Movement is stopped only if a talk will follow, because this class does not give it back.
    if (HopeHasSomethingToSay()) levels::SetPlayerMovement(false, m_row.tag);
    if (auto* hope = engine::RequireOnObject<HopeTalk>("Hope", kTag)) hope->HopeFlyTo(std::string(m_row.hopePoint));
    m_bTuiTalkCanStart = false;
}

void L6TuiSwitch::Update() {
    auto* hope = engine::FindOnObject<HopeTalk>("Hope");
    // If Hope is not found there is no flight to wait for, and the talk opens without her turning
    // to the player.
    if ((hope && hope->m_bMovingToTarget) || m_bTuiTalkCanStart) return;
    if (engine::GameObject* player = Global::GetPlayer(); hope && player)
        hope->transform()->LookAt(player->transform()->position());
    if (HopeHasSomethingToSay()) {
        Global::CurrentInteractNPC() = "Hope";
        if (auto* runner = engine::RequireOnObject<TalkScenes>("GUI", kTag)) runner->SetEnabled(true);
        SwitchTuiSceneName();
    }
    m_bTuiTalkCanStart = true;
    SetEnabled(false);
}

// A resumed run hands over to the switch long after the character's talk:
// Hope's pointer still names the component her last talk handed to, and no
// scene of the character's picks a new one. She comes to her place, but
// holds no talk and the player is not stopped for one.
bool L6TuiSwitch::HopeHasSomethingToSay() const {
    // False needs all three: a runner, a current scene that the switch table knows, and a previous
    // scene that is absent from this row.
    auto* runner = engine::FindOnObject<TalkScenes>("GUI");
    return !(runner && game::FindSwitchRow(runner->m_currentTuiScene()) && !RowFor(Global::PreviousSceneName));
}

const TuiSwitchScene* L6TuiSwitch::RowFor(std::string_view lastScene) const {
    for (const TuiSwitchScene& scene : m_row.scenes)
        if (scene.lastScene == lastScene) return &scene;
    return nullptr;
}

void L6TuiSwitch::SwitchTuiSceneName() {
    auto* runner = engine::RequireOnObject<TalkScenes>("GUI", kTag);
    if (!runner) return;
    const TuiSwitchScene* scene = RowFor(Global::PreviousSceneName);
    if (!scene) return;
    // The fixed pointer is the default and a chosen option replaces it; if several are marked, the
    // last in the list wins. After "L6TempleGuardianScene3", option 1 gives "L6HopeScene11", while
    // option 0 leaves the pointer empty and the runner's scene as it was.
    std::string_view pointer = scene->pointer;
    for (const TuiSwitchScene::ByChoice& choice : scene->byChoice)
        if (Chosen(*runner, choice.option)) pointer = choice.pointer;
    if (!pointer.empty()) runner->m_currentTuiScene() = std::string(pointer);
    if (scene->lastTalk) {
        if (auto* talk = engine::FindOnObject<CharacterInteraction>(m_row.character)) {
            talk->Interacting = false;
            talk->Interacted(true);
        }
        // Switched off here so that enabling it later is a real change and runs its enabling step.
        if (auto* followUp = engine::FindOnObject<engine::Component>("L6GUI", "L6TuiTerminateScene"))
            followUp->SetEnabled(false);
    }
}
