/*
 * Sends Hope to the player at scripted moments and opens her talk, in most cases once she has
 * landed. Each Update watches for a trigger, which is a name in Global, a finished minigame or the
 * player's distance, and latches it in a flag so that it fires once. SendHope then starts the
 * flight and freezes the player, HopeLanded is polled frame by frame, and OpenHopeTalk switches on
 * the runner. Where HopeSceneLoaded is asked, it comes before the freeze, so a missing scene does
 * not leave the player standing still with no talk to open.
 */
#include "game/levels/detecttuiflydown/DetectTuiFlyDown.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkSceneFile.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/PlayerControl.h"
#include "game/state/Global.h"
#include "game/world/HopeTalk.h"
#include "game/world/Inventory.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(L1DetectTuiFlyDown);
ENGINE_REGISTER_COMPONENT(L3DetectTuiFlyDown);
ENGINE_REGISTER_COMPONENT(L3DetectTuiFlyDownFs);
ENGINE_REGISTER_COMPONENT(L3DetectTuiFlyDownMinigames);
ENGINE_REGISTER_COMPONENT(L3DetectTuiFlyDownnpclava2);
ENGINE_REGISTER_COMPONENT(L4DetectTuiFlyDown);
ENGINE_REGISTER_COMPONENT(L6DetectTuiFlyDown);
ENGINE_REGISTER_COMPONENT(L7DetectTuiFlyDown);

// A level 3 trigger: while the watched name holds (the trigger character
// reached, or the partner after `afterScene`), Hope is sent and, once down,
// opens `scene`.
struct FakeFlyDownRow {
    // FakeCharacter compares the name with Global::m_sCurrentFakeNPC, Partner with the current
    // conversation partner.
    enum class Watch { FakeCharacter, Partner } watch;
    std::string_view name;
    std::string_view afterScene;  // "": any
    std::string_view fromPoint;   // "": from where she is
    std::string_view point;
    std::string_view scene;
    std::string_view tag;
    // Hope is made the partner before the runner's enabling step, or after it.
    bool partnerFirst;
};

namespace {

using Watch = FakeFlyDownRow::Watch;

// Addressed by position through m_row, which must be 0 to 2; inserting or reordering rows changes
// which trigger a component serves. The last row reads: once npclava2's "L3Npc2Scene1" has ended,
// Hope flies from where she is to 33050 and opens "L3HopeScene4".
const FakeFlyDownRow kL3Rows[] = {
    {Watch::FakeCharacter, "FakeTuiVocanoSprit", "", "33042", "33044", "L3HopeScene2",
     "L3DetectTuiFlyDownFs", false},
    {Watch::Partner, "FakeTuiBeforeMiniGames", "", "", "33047", "L3HopeScene6",
     "L3DetectTuiFlyDownMinigames", false},
    {Watch::Partner, "npclava2", "L3Npc2Scene1", "", "33050", "L3HopeScene4",
     "L3DetectTuiFlyDownnpclava2", true},
};

// The carrier is the exact name of the object that holds the component; the rest is where Hope
// flies and what she opens there.
struct LadderRow {
    std::string_view carrier, point, scene;
};
const LadderRow kLadders[] = {
    {"LadderTrigger1Up", "34021", "L4HopeScene2"},   {"LadderTrigger3Up", "34023", "L4HopeScene4"},
    {"LadderTrigger6Up", "34027", "L4HopeScene5"},   {"LadderTrigger8Up", "34030", "L4HopeScene8"},
    {"LadderTrigger4Move", "34065", "L4HopeScene3"}, {"LadderTrigger5Move", "34066", "L4HopeScene6"},
    {"LadderTrigger9Move", "34070", "L4HopeScene7"},
};

// The minigame index counts from 0 and the door number from 1, so level 6's third door has 2 and
// 3.
struct DoorRow {
    int level;
    std::string_view carrier, point, scene;
    int minigame;
    int doorNumber;  // 0: left as it is
    // The first door opens the conversation while Hope is still flying.
    bool talkAtOnce;
};
// Level 7 has the first door of level 6 only, with level 6's values.
const DoorRow kDoors[] = {
    {6, "Door1Collider", "26011", "L6HopeScene5", 0, 1, true},
    {6, "Door2Collider", "26012", "L6HopeScene6", 1, 2, false},
    {6, "Door3Collider", "26013", "L6HopeScene7", 2, 3, false},
    {6, "Door4Collider", "26014", "L6HopeScene8", 3, 4, false},
    {7, "Door1Collider", "26011", "L6HopeScene5", 0, 0, false},
};

TalkScenes* Runner() { return engine::FindOnObject<TalkScenes>("GUI"); }

// Needs a player; both callers return early when there is none.
float PlayerDistanceTo(const engine::Component& carrier) {
    engine::GameObject* player = Global::GetPlayer();
    return glm::distance(player->transform()->position(), carrier.transform()->position());
}

// A missing file counts as not holding the scene. The fault text is not passed on, so after a
// fault the answer rests on the children seen up to then.
bool InFile(const std::optional<std::string>& file, std::string_view scene) {
    if (!file) return false;
    bool found = false;
    std::string fault;
    ForEachTalkSceneChild(
        *file,
        [&](const TalkSceneChild& child) {
            found = found || (child.name == "sceneName" && child.text == scene);
            return !found;
        },
        [] {}, fault);
    return found;
}

}  // namespace

// ---- what the members share ----

bool TuiFlyDown::HopeSceneLoaded(std::string_view scene, std::string_view tag) {
    // The scenes already read are searched first, so Hope's file is parsed only when they do not
    // hold the name.
    if (auto* reader = engine::FindOnObject<LoadTalkSceneXMLData>("GUI")) {
        for (const SceneRecord& record : reader->m_xmlScenes) {
            auto name = record.find("sceneName");
            if (name != record.end() && name->second == scene) return true;
        }
    }
    // The level's Hope file, which the runner reads when her talk starts.
    if (TalkScenes* runner = Runner(); runner && InFile(runner->m_hopeXmlFilePathTextAsset, scene))
        return true;
    engine::Log::Error("<" + std::string(tag) + "_Error>: no scene " + std::string(scene) +
                       " in the loaded talk files; Hope stays and the player is left free");
    return false;
}

// With `turns`, Hope is faced towards the player once, at the moment she is sent. The player is
// frozen and set to idle even when Hope is missing; HopeLanded is then true, so the talk still
// opens.
void TuiFlyDown::SendHope(std::string_view pointId, std::string_view tag, bool turns) {
    if (auto* hope = engine::RequireOnObject<HopeTalk>("Hope", "<" + std::string(tag) + "_Error>")) {
        hope->HopeFlyTo(std::string(pointId));
        if (engine::GameObject* player = Global::GetPlayer(); turns && player)
            hope->transform()->LookAt(player->transform()->position());
    }
    levels::SetPlayerMovement(false, tag);
    world::PlayClip(Global::GetPlayer(), "idle");
}

// Also true before she has set off, so it means "landed" only after a send. Callers ask in the
// same frame as the send, which works only if m_bMovingToTarget is already up when the flight call
// returns.
bool TuiFlyDown::HopeLanded() {
    auto* hope = engine::FindOnObject<HopeTalk>("Hope");
    return !hope || !hope->m_bMovingToTarget;
}

// An empty scene keeps the name the runner already has; the first door uses this, having written
// the name beforehand.
void TuiFlyDown::OpenHopeTalk(std::string_view scene) {
    TalkScenes* runner = Runner();
    if (!runner) return;
    runner->SetEnabled(true);
    if (!scene.empty()) runner->m_currentTuiScene() = std::string(scene);
}

// ---- level 1: after the chest, and after the third pool's swarm ----

void L1DetectTuiFlyDown::Update() {
    if (Global::m_sCurrentFakeNPC == "FakeHopeCharStp2" && !m_bTuiConversationTriggered &&
        !levels::PlayerWalking() && HopeLanded()) {
        // Latched before the scene check, so a missing scene is reported once and not at each
        // frame.
        m_bTuiConversationTriggered = true;
        if (HopeSceneLoaded("HopeScene3", "L1DetectTuiFlyDown")) {
            SendHope("31015", "L1DetectTuiFlyDown", false);
            // This talk opens while she is still on her way.
            Global::CurrentInteractNPC() = "Hope";
            OpenHopeTalk("HopeScene3");
            m_bFirstConversationFinished = true;
        }
    }

    if (!m_bPool3MiniGameFinished) return;
    // Despite its name, this flag records that Hope has been sent for the second talk;
    // m_bMiniGameConversationtriggered records that the talk was opened or given up.
    if (!m_bSecondConversationFinished) {
        m_bSecondConversationFinished = true;
        if (!HopeSceneLoaded("HopeScene4", "L1DetectTuiFlyDown")) {
            m_bMiniGameConversationtriggered = true;
            SetEnabled(false);
            return;
        }
        SendHope("31015", "L1DetectTuiFlyDown2", false);
    }
    if (HopeLanded() && !m_bMiniGameConversationtriggered) {
        m_bMiniGameConversationtriggered = true;
        OpenHopeTalk("HopeScene4");
        // Its enabling step must run at the end of this talk.
        if (auto* followUp = engine::FindOnObject<engine::Component>("L1GUI", "TuiTerminateScene"))
            followUp->SetEnabled(false);
        SetEnabled(false);
    }
}

// ---- level 3 ----

void L3FakeFlyDown::Update() {
    const FakeFlyDownRow& row = kL3Rows[m_row];
    // The first pass that sees the trigger latches it and sends Hope; later passes skip this block
    // and only wait for her to land.
    if (!m_bTuiConversationTriggered) {
        const bool watched = row.watch == Watch::FakeCharacter
                                 ? Global::m_sCurrentFakeNPC == row.name
                                 : Global::CurrentInteractNPC() == row.name;
        if (!watched || (!row.afterScene.empty() && Global::PreviousSceneName != row.afterScene))
            return;
        m_bTuiConversationTriggered = true;
        // Nothing to open: the talk's scene is missing, and nobody waits.
        m_bFirstConversationFinished = !HopeSceneLoaded(row.scene, row.tag);
        if (m_bFirstConversationFinished) return;
        // The first row names a start point, so Hope flies from 33042 to 33044; the other two
        // start from her current place. The start-point branch repeats the freeze and the idle
        // clip because it does not go through SendHope.
        if (row.fromPoint.empty()) {
            SendHope(row.point, row.tag, false);
        } else {
            // She sets off from the start point, wherever she is.
            if (auto* hope = engine::RequireOnObject<HopeTalk>("Hope", "<" + std::string(row.tag) + "_Error>"))
                hope->HopeFlyMotion(std::string(row.point), std::string(row.fromPoint));
            levels::SetPlayerMovement(false, row.tag);
            world::PlayClip(Global::GetPlayer(), "idle");
        }
    }
    if (m_bFirstConversationFinished || !HopeLanded()) return;
    m_bFirstConversationFinished = true;
    if (row.partnerFirst) Global::CurrentInteractNPC() = "Hope";
    OpenHopeTalk(row.scene);
    Global::CurrentInteractNPC() = "Hope";
}

// ---- level 4: the cliff and its ladders ----

void L4DetectTuiFlyDown::SwitchTuiTargetPoint() {
    // The flag is raised only for a name in the table, so it also tells Update whether a ladder
    // was found.
    for (const LadderRow& ladder : kLadders) {
        if (gameObject()->name() != ladder.carrier) continue;
        m_sTuiOnCliffFlyToPoint = std::string(ladder.point);
        m_sTuiSceneName = std::string(ladder.scene);
        m_bTuiSratFlying = true;
        return;
    }
}

void L4DetectTuiFlyDown::Update() {
    if (!Global::GetPlayer()) return;
    m_fCorrectTriggerPlayerDis = PlayerDistanceTo(*this);

    // The trigger character itself opens this talk.
    if (Global::m_sCurrentFakeNPC == "FakeCliffTuiFlyPos1" && !m_bFisConversationTriged) {
        SendHope("34039", "L4DetectTuiFlyDown", true);
        m_bFisConversationTriged = true;
    }

    // One call per carrier: leaving and coming back does not trigger it again.
    if (m_fCorrectTriggerPlayerDis < m_fAllowTrigerDis && !m_bOnCliffConversationTriged) {
        m_bOnCliffConversationTriged = true;
        // A carrier that is no ladder of the table (the gem) calls nobody.
        SwitchTuiTargetPoint();
        // The flag is tested first, so a carrier outside the table never reaches the scene check
        // with an empty name and logs no error. If the scene is missing the flag is lowered, or
        // the landing step below would open a talk that does not exist.
        if (m_bTuiSratFlying && HopeSceneLoaded(m_sTuiSceneName, "L4DetectTuiFlyDown"))
            SendHope(m_sTuiOnCliffFlyToPoint, "L4DetectTuiFlyDown2", true);
        else
            m_bTuiSratFlying = false;
    }

    if (HopeLanded() && m_bTuiSratFlying) {
        // The partner is set before the runner is switched on, so the runner starts with Hope as
        // the partner.
        Global::CurrentInteractNPC() = "Hope";
        OpenHopeTalk(m_sTuiSceneName);
        m_bTuiSratFlying = false;
    }
}

// ---- levels 6 and 7: the doors ----

void DoorFlyDown::SwitchTuiTargetPoint() {
    // Level and name must both match, since "Door1Collider" is listed for levels 6 and 7 with
    // different values. When no row matches, m_scene is not set here, and Update takes an empty
    // m_scene to mean that there is nothing to open.
    for (const DoorRow& door : kDoors) {
        if (door.level != m_level || gameObject()->name() != door.carrier) continue;
        if (door.talkAtOnce) {
            Global::CurrentInteractNPC() = "Hope";
            Global::TempTalkCharacter = "Hope";
        }
        m_sTuiFlyToPoint = std::string(door.point);
        m_scene = std::string(door.scene);
        // Written at the trigger, before the talk: the door minigame reads them.
        if (door.doorNumber != 0) Global::m_L6CurrentDoorNum = door.doorNumber;
        if (engine::GameObject* player = Global::GetPlayer()) {
            if (auto* inventory = player->GetComponent<Inventory>()) {
                inventory->m_icurrentPlayingMinigameIndex = door.minigame;
                inventory->m_sTempSceneName = std::string(door.scene);
            }
        }
        // The door number and the inventory fields have been written by now and stay written.
        // Clearing m_scene tells Update not to send Hope.
        if (!HopeSceneLoaded(m_scene, "DetectTuiFlyDown")) {
            m_scene.clear();
            return;
        }
        if (TalkScenes* runner = Runner()) runner->m_currentTuiScene() = m_scene;
        // Update still sends Hope after this, but the finished flag keeps it from opening the same
        // talk again when she lands.
        if (door.talkAtOnce) {
            OpenHopeTalk("");
            m_bFirstConversationFinished = true;
        }
        return;
    }
}

void DoorFlyDown::Update() {
    if (!Global::GetPlayer()) return;
    m_fDoorPlayerDis = PlayerDistanceTo(*this);
    const std::string tag = m_level == 6 ? "L6DetectTuiFlyDown" : "L7DetectTuiFlyDown";

    // Fires once per door. For level 6's second door, Hope is sent to 26012 in this pass, and
    // "L6HopeScene6" opens in the first pass that finds her landed.
    if (m_fDoorPlayerDis < m_tuiNeedtoFlydownDis && !m_bTuiConversationTriggered) {
        m_bTuiConversationTriggered = true;
        SwitchTuiTargetPoint();
        // No door of the table or no scene to open: Hope stays, the player is free.
        if (m_scene.empty()) {
            m_bFirstConversationFinished = true;
            return;
        }
        SendHope(m_sTuiFlyToPoint, tag, true);
    }
    if (!m_bTuiConversationTriggered || m_bFirstConversationFinished || !HopeLanded()) return;
    m_bFirstConversationFinished = true;
    Global::CurrentInteractNPC() = "Hope";
    OpenHopeTalk(m_scene);
}
