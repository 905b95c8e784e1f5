/*
 * Carries out what follows when a talk with Hope ends, driven by one row of settings a level and
 * by tables keyed by Hope's pointer, the scene name held in the talk runner. Enabling a member
 * stops the runner, copies the pointer, hands back camera and player, looks up where Hope flies
 * next, then runs the matching table row and switches off the trigger character. Rows may
 * overwrite the pointer or restart the runner, so the copy and the stop must come first. Levels 1
 * and 6 go on in Update, steered by flags.
 */
#include "game/levels/tuiterminate/TuiTerminateScene.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/Links.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/levels/Links.h"
#include "game/levels/PlayerControl.h"
#include "game/levels/level7/L7WeatherChange.h"
#include "game/levels/level7/Lv7CliffCutScene.h"
#include "game/levels/level7/Lv7KingOfGnats.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/GnatsInteraction.h"
#include "game/world/HopeTalk.h"
#include "game/world/Inventory.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(TuiTerminateScene);
ENGINE_REGISTER_COMPONENT(L2TuiTerminateScene);
ENGINE_REGISTER_COMPONENT(L3TuiTerminateScene);
ENGINE_REGISTER_COMPONENT(L4TuiTerminateScene);
ENGINE_REGISTER_COMPONENT(L5TuiTerminateScene);
ENGINE_REGISTER_COMPONENT(L6TuiTerminateScene);
ENGINE_REGISTER_COMPONENT(L7TuiTerminateScene);

using Pointers = std::initializer_list<std::string_view>;

// One row of a member's scene table: what follows when Hope's pointer was
// one of `pointers` as the member was enabled.
struct TuiSceneRow {
    Pointers pointers;
    // Hope flies to the ended scene's head-to point.
    bool fly;
    // Hope's new pointer; none: unchanged.
    std::optional<std::string_view> next;
    // Runs after the flight and the pointer change, so it finds the new pointer in place; may be
    // null. Rows that cast `self` to a level's own class may stand only in that level's table.
    void (*also)(TuiFollowUp& self);
    // Applied last. The member has to be off for a later enabling to run OnEnable again.
    bool disables;
};

// A trigger character switched off after the talk, unless Hope's pointer
// then reads `unlessPointer`.
struct FakeCharacter {
    std::string_view name;
    // Compared with the pointer as it reads after the table has run, except for members with
    // `tableLast`. Level 3 uses it: "L3HopeScene2" leaves itself as the pointer, so
    // "FakeTuiVocanoSprit" stays on and can start that talk again.
    std::string_view unlessPointer;
};

enum class MarkDone { Nobody, TalkPartner, Hope };

// What a level's member does differently, in the order of its enabling step.
struct TuiMemberRow {
    std::string_view tag;
    // Step 2 (camera and player handed back) is skipped at these pointers...
    Pointers keepHeldAt;
    // ...the player is freed at all (else only the camera)...
    bool freesPlayer;
    // ...but stays frozen at these.
    Pointers keepFrozenAt;
    // The scene table runs only at this level; 0: at any.
    int tableLevel;
    bool hideDialogueFirst;
    // Hope flies once, before the table, rather than in its rows.
    bool flightFirst;
    // The target log, the trigger characters and the log line come before the table.
    bool tableLast;
    std::initializer_list<FakeCharacter> fakes;
    MarkDone mark;
    std::string_view logLine;
    bool disablesAtEnd;
    std::span<const TuiSceneRow> scenes;
    // Both spans are searched with the same pointer, so a pointer listed in both would run two
    // rows; the two level 6 lists share none.
    std::span<const TuiSceneRow> moreScenes;
};

namespace {

constexpr std::string_view kTag = "<TuiTerminateScene_Error>";

TalkScenes* Runner() { return engine::RequireOnObject<TalkScenes>("GUI", kTag); }

void SetPointer(std::string_view scene) {
    if (TalkScenes* runner = Runner()) runner->m_currentTuiScene() = std::string(scene);
}

HopeTalk* Hope() { return engine::FindOnObject<HopeTalk>("Hope"); }

bool HopeFlying() {
    HopeTalk* hope = Hope();
    return hope && hope->m_bMovingToTarget;
}

void FlyHopeTo(std::string_view pointId) {
    if (HopeTalk* hope = engine::RequireOnObject<HopeTalk>("Hope", kTag)) hope->HopeFlyTo(std::string(pointId));
}

CharacterInteraction* Interaction(std::string_view name) {
    return engine::FindOnObject<CharacterInteraction>(name);
}

void SetInteractionEnabled(std::string_view name, bool enabled) {
    if (CharacterInteraction* talk = engine::RequireOnObject<CharacterInteraction>(name, kTag))
        talk->SetEnabled(enabled);
}

void MarkTalked(engine::GameObject* object) {
    auto* talk = object ? object->GetComponent<CharacterInteraction>() : nullptr;
    if (!talk) return;
    talk->Interacted(true);
    talk->Interacting = false;
}

// The conversation goes on with another partner at `scene`; the runner is
// switched off first so that its enabling step runs for the new partner.
void BackToCharacter(std::string_view partner, std::string_view scene) {
    // OnEnable has just switched the runner off, and this brings it back. When the call comes
    // through UpdateWomanBridgeNextSceneName or its guardian twin the runner may still be on, and
    // enabling it without switching it off first would change nothing.
    Global::CurrentInteractNPC() = std::string(partner);
    SetInteractionEnabled(partner, true);
    if (TalkScenes* runner = Runner()) {
        runner->SetEnabled(false);
        runner->SetEnabled(true);
        runner->SetCurrentDialogue(scene);
    }
}

// Undoes the stop made in OnEnable and goes on with the fire spirit. The partner is named first so
// that it is in place when the runner's enabling step runs.
void TalkWithFirespirit(TuiFollowUp&) {
    Global::CurrentInteractNPC() = "FirespiritA";
    if (TalkScenes* runner = Runner()) runner->SetEnabled(true);
}

template <class T>
T* Fields(std::string_view object, std::string_view className) {
    // Finds the component by class name and returns it as T, a small interface, so the class's own
    // header is not needed here.
    return engine::RequireOnObject<T>(object, className, kTag);
}

// ---- level 1 ----

const TuiSceneRow kL1Scenes[] = {
    {{"HopeScene1"}, true, "",
     [](TuiFollowUp& self) { static_cast<TuiTerminateScene&>(self).m_bTuiHasToWaitPointOne = true; },
     false},
    {{""}, true, "HopeScene2", nullptr, false},
    {{"HopeScene2"}, true, "HopeScene3",
     [](TuiFollowUp& self) {
         Global::tuiScene = "HopeScene3";
         // Hands over to Update: once Hope has landed and the player is close, it sends her on to
         // point 31014.
         static_cast<TuiTerminateScene&>(self).m_bTuiHasToWaitPointTwo = true;
     },
     false},
    {{"HopeScene3"}, true, "HopeScene4",
     [](TuiFollowUp&) {
         if (auto* gnats = engine::RequireOnObject<GnatsInteraction>("FightGnatsPool3", kTag))
             gnats->distanceInteraction = 3.f;
     },
     false},
    {{"HopeScene4"}, true, "HopeScene",
     [](TuiFollowUp&) {
         if (auto* gem = engine::RequireOnObject<engine::Component>("Gem1", "GetGem", kTag))
             gem->SetEnabled(true);
         // OnEnable has already freed the player and released the camera; this row takes both back
         // for the view "21102", which works only because the table runs after that step.
         levels::SetPlayerMovement(false, "TuiTerminateScene2");
         if (auto* movement = dynamic_cast<PlayerMovement*>(levels::PlayerControl()))
             movement->m_bMovingToPosition(false);
         // Switched off by name, whichever trigger opened the talk; FakeCharacterInteractionOff
         // touches only the current one.
         SetInteractionEnabled("FakeHopeCharStp2", false);
         Global::MoveCameraBasedOnID("21102");
     },
     false},
    {{"HopeScene5"}, true, std::nullopt, nullptr, false},
};

// ---- level 2 ----

const TuiSceneRow kL2Scenes[] = {
    {{"L2HopeScene1"}, true, "L2HopeScene1",
     [](TuiFollowUp&) {
         // Hope's first talk is over: the ice-cave door starts shut again.
         engine::GameObject* door = Global::GetGameObjectByID("32003");
         engine::Component* component = door ? door->GetComponent("IceCaveDoor") : nullptr;
         // The door component is seen through two separate interfaces, so each is reached by its
         // own cast. A null component fails both casts quietly and leaves only the log line.
         if (auto* fields = dynamic_cast<IceCaveDoorLevelFields*>(component)) {
             fields->m_bDoorCanOpen = false;
             fields->m_birdStartFlying = false;
             fields->m_hopeTalkFinished = false;
             fields->m_bDoorOpenClicked = false;
         }
         if (auto* fire = dynamic_cast<IceCaveDoorFields*>(component)) fire->m_bGotL2OpenDoorFire = false;
         if (!component) engine::Log::Error(std::string(kTag) + ": no ice-cave door at point 32003");
     },
     true},
    {{"L2HopeScene2"}, true, "L2HopeScene3", nullptr, true},
    {{"L2HopeScene3"}, true, std::nullopt, nullptr, true},
};

// ---- level 3 ----

const TuiSceneRow kL3Scenes[] = {
    {{"L3HopeScene1"}, true, "L3HopeScene2", nullptr, false},
    {{"L3HopeScene2"}, true, "L3HopeScene2",
     [](TuiFollowUp&) {
         engine::GameObject* player = Global::GetPlayer();
         if (engine::GameObject* reset = engine::GameObject::Find("PlayerPosReset"); player && reset) {
             player->transform()->SetPosition(reset->transform()->position());
             player->transform()->SetRotation(reset->transform()->rotation());
         }
         if (engine::Component* freeze = player ? player->GetComponent("PlayerFreeze") : nullptr)
             freeze->SetEnabled(true);
         // The same trigger may open Hope's talk once more.
         if (CharacterInteraction* talk = Interaction("FakeTuiVocanoSprit")) {
             // The reverse of MarkTalked: the talk counts as not yet held. It lasts because
             // FakeCharacterInteractionOff passes over this character while the pointer is
             // "L3HopeScene2".
             talk->Interacting = false;
             talk->Interacted(false);
         }
     },
     false},
    {{"L3HopeScene2_1"}, true, "L3HopeScene3", TalkWithFirespirit, false},
    {{"L3HopeScene3", "L3HopeScene6", "L3HopeScene7"}, true, std::nullopt, nullptr, false},
    {{"L3HopeScene4"}, true, std::nullopt,
     [](TuiFollowUp&) {
         if (auto* rocks = Fields<PushRockMiniGameCalls>("RockGame", "PushRockMiniGame")) rocks->StartGame();
     },
     false},
    {{"L3HopeScene5"}, true, std::nullopt, TalkWithFirespirit, false},
};

// ---- level 4 ----

const TuiSceneRow kL4Scenes[] = {
    {{"L4HopeScene1", "L4HopeScene2", "L4HopeScene3", "L4HopeScene4", "L4HopeScene5", "L4HopeScene8"},
     true, std::nullopt, nullptr, false},
    {{"L4HopeScene9_2"}, true, std::nullopt,
     [](TuiFollowUp&) {
         if (auto* steps = Fields<L4StepsMiniGameFields>("Steps minigame", "L4StepsMiniGame"))
             steps->m_bInteracted = true;
     },
     false},
    // Enabled again while the pointer still holds this member's name.
    {{"L4TuiTerminateScene"}, false, std::nullopt,
     [](TuiFollowUp&) {
         if (auto* sign = engine::RequireOnObject<engine::MeshRenderer>("STexture", kTag)) sign->SetEnabled(true);
         engine::GameObject* tavik = engine::GameObject::Find("Tavik1");
         std::optional<engine::Vector3> at = world::PointPositionOrLog("34042", "L4TuiTerminateScene");
         if (tavik && at) tavik->transform()->SetPosition(*at);
         if (auto* flyDown = engine::FindOnObject<engine::Component>("Gem4", "L4DetectTuiFlyDown"))
             flyDown->SetEnabled(false);
     },
     false},
};

// ---- level 5 ----

const TuiSceneRow kL5Scenes[] = {
    {{"L5HopeScene1"}, true, "L5HopeScene2",
     [](TuiFollowUp&) {
         if (auto* barrels = Fields<BarrelGameFields>("BarrelGame", "BarrelGame")) barrels->m_bGameStart = true;
     },
     false},
    {{"L5HopeScene2"}, true, "",
     [](TuiFollowUp&) {
         // The player and camera have not been handed back here, since "L5HopeScene2" is in this
         // member's `keepHeldAt`; the game starts from that state.
         if (auto* game = Fields<Level5MiniGame2Fields>("MiniGame2", "Level5MiniGame2")) game->GameStart = true;
     },
     false},
};

// ---- level 6: after the bridge woman, then after the temple guardian ----

const TuiSceneRow kL6WomanScenes[] = {
    {{"L6HopeScene1", "L6HopeScene2", "L6HopeScene3"}, false, std::nullopt,
     [](TuiFollowUp&) { BackToCharacter("Gatekeeper_female", "L6WomanBridgeScene2"); }, true},
    {{"L6HopeScene4"}, false, std::nullopt,
     [](TuiFollowUp&) {
         Global::CurrentInteractNPC() = "";
         SetInteractionEnabled("Gatekeeper_female", false);
         // The level 6 member does not free the player in OnEnable (`freesPlayer` is false), so
         // the row that ends the talk has to.
         levels::SetPlayerMovement(true, "L6TuiTerminateScene2");
     },
     true},
};

const TuiSceneRow kL6GuardianScenes[] = {
    {{"L6HopeScene9", "L6HopeScene10", "L6HopeScene11", "L6HopeScene12"}, false, std::nullopt,
     [](TuiFollowUp&) { BackToCharacter("6_npc2", "L6TempleGuardianScene3"); }, true},
    {{"L6HopeScene14"}, false, std::nullopt,
     [](TuiFollowUp& self) {
         Global::CurrentInteractNPC() = "";
         SetInteractionEnabled("6_npc2", false);
         if (auto* script = Fields<LevelSixScriptFlowLink>("Level6", "LevelSixScript"))
             script->SetDoneWithGuard(true);
         levels::SetPlayerMovement(true, "L6TuiTerminateScene3");
         // Starts the first of two walking legs. The row does not disable the member, because
         // Update has to notice the end of each leg.
         static_cast<L6TuiTerminateScene&>(self).PlayFollowsTuiWalk("36066", "36097", "36098");
     },
     false},
};

// ---- level 7 ----

const TuiSceneRow kL7Scenes[] = {
    {{"L7HopeScene2"}, false, std::nullopt,
     [](TuiFollowUp&) {
         engine::GameObject* player = Global::GetPlayer();
         engine::GameObject* ladder = Global::GetGameObjectByID("LadderPos3");
         if (!player || !ladder) {
             engine::Log::Error(std::string(kTag) + ": no player or no point LadderPos3 for the climb");
             return;
         }
         // One unit above the ladder point: a point at (4, 2, 7) puts the player at (4, 3, 7).
         player->transform()->SetPosition(ladder->transform()->position() + engine::Vector3(0, 1, 0));
         player->transform()->SetRotation(ladder->transform()->rotation());
         if (auto* cut = engine::RequireOnObject<Lv7CliffCutScene>("Level7", kTag)) {
             cut->SceneStatus = Lv7CliffScene::PlayerClimbDown2;
             // Read after the move, so that the climb starts from the ladder and not from where
             // the talk was held.
             cut->start = player->transform()->position();
         }
     },
     false},
    {{"L7HopeScene3"}, false, std::nullopt,
     [](TuiFollowUp&) {
         if (auto* storm = engine::RequireOnObject<L7WeatherChange>("WeatherChange", kTag)) storm->UnPause();
     },
     false},
    {{"L7HopeScene5"}, false, std::nullopt,
     [](TuiFollowUp&) {
         if (auto* king = engine::RequireOnObject<Lv7KingOfGnats>("KingOfGnats", kTag))
             king->SetStatus(KOGStatus::FireAtPlayer4);
         if (engine::GameObject* hope = engine::GameObject::Find("Hope")) hope->SetActive(false);
     },
     false},
};

// [level - 1]
const TuiMemberRow kMembers[] = {
    {.tag = "TuiTerminateScene", .keepHeldAt = {}, .freesPlayer = true, .keepFrozenAt = {},
     .tableLevel = 1, .hideDialogueFirst = true, .flightFirst = false, .tableLast = false,
     .fakes = {{"FakeChestCharacter", ""}, {"FakeHopeCharStp1", ""}, {"FakeHopeCharStp2", ""}},
     .mark = MarkDone::Nobody, .logLine = "Terminated Tui scene is enabled!", .disablesAtEnd = false,
     .scenes = kL1Scenes, .moreScenes = {}},
    {.tag = "L2TuiTerminateScene", .keepHeldAt = {}, .freesPlayer = true, .keepFrozenAt = {},
     .tableLevel = 0, .hideDialogueFirst = false, .flightFirst = false, .tableLast = true,
     .fakes = {{"FakeTuiIceCave", ""}}, .mark = MarkDone::Nobody,
     .logLine = "Level 2 Terminated Tui scene is enabled!", .disablesAtEnd = false,
     .scenes = kL2Scenes, .moreScenes = {}},
    {.tag = "L3TuiTerminateScene", .keepHeldAt = {}, .freesPlayer = true, .keepFrozenAt = {},
     .tableLevel = 0, .hideDialogueFirst = false, .flightFirst = false, .tableLast = false,
     .fakes = {{"FakeTuiVocanoStart", ""}, {"FakeTuiVocanoSprit", "L3HopeScene2"},
               {"FakeTuiBeforeMiniGames", ""}},
     .mark = MarkDone::Nobody, .logLine = "Level 3 Terminated Tui scene is enabled!",
     .disablesAtEnd = true, .scenes = kL3Scenes, .moreScenes = {}},
    {.tag = "L4TuiTerminateScene", .keepHeldAt = {}, .freesPlayer = true, .keepFrozenAt = {},
     .tableLevel = 4, .hideDialogueFirst = false, .flightFirst = false, .tableLast = false,
     .fakes = {{"FakeCliffTuiFlyPos1", ""}}, .mark = MarkDone::Nobody,
     .logLine = "Level 4 Terminated Tui scene is enabled!", .disablesAtEnd = true,
     .scenes = kL4Scenes, .moreScenes = {}},
    // The pick-a-gnat game that follows "L5HopeScene2" keeps the camera and the player.
    {.tag = "L5TuiTerminateScene", .keepHeldAt = {"L5HopeScene2"}, .freesPlayer = true,
     .keepFrozenAt = {}, .tableLevel = 5, .hideDialogueFirst = false, .flightFirst = false,
     .tableLast = false, .fakes = {}, .mark = MarkDone::TalkPartner,
     .logLine = "Level 5 Terminated Tui scene is enabled!", .disablesAtEnd = true,
     .scenes = kL5Scenes, .moreScenes = {}},
    {.tag = "L6TuiTerminateScene", .keepHeldAt = {}, .freesPlayer = false, .keepFrozenAt = {},
     .tableLevel = 6, .hideDialogueFirst = false, .flightFirst = true, .tableLast = false,
     .fakes = {}, .mark = MarkDone::Hope, .logLine = "Level 6 Terminated Tui scene is enabled!",
     .disablesAtEnd = false, .scenes = kL6WomanScenes, .moreScenes = kL6GuardianScenes},
    // The storm and the king's last attack keep the player where the talk left it;
    // the climb keeps the player frozen with the camera free.
    {.tag = "L7TuiTerminateScene", .keepHeldAt = {"L7HopeScene5", "L7HopeScene3"},
     .freesPlayer = true, .keepFrozenAt = {"L7HopeScene2"}, .tableLevel = 0,
     .hideDialogueFirst = false, .flightFirst = true, .tableLast = false, .fakes = {},
     .mark = MarkDone::Nobody, .logLine = "Level 7 Terminated Tui scene is enabled!",
     .disablesAtEnd = false, .scenes = kL7Scenes, .moreScenes = {}},
};

// An empty list matches nothing, so an empty `keepHeldAt` means step 2 is not skipped at any
// pointer.
bool Listed(Pointers list, std::string_view value) {
    for (std::string_view entry : list)
        if (entry == value) return true;
    return false;
}

void RunRows(TuiFollowUp& self, std::span<const TuiSceneRow> rows, const std::string& pointer,
             void (*fly)(TuiFollowUp&)) {
    // The first row listing the pointer wins and ends the search; no match does nothing. For
    // "L3HopeScene2_1" Hope flies, the pointer becomes "L3HopeScene3", the fire spirit's talk
    // starts, and the row leaves the member on. OnEnable passes its own copy of the pointer, so a
    // row that changes the runner's pointer cannot set off a further row.
    for (const TuiSceneRow& row : rows) {
        if (!Listed(row.pointers, pointer)) continue;
        if (row.fly) fly(self);
        if (row.next) SetPointer(*row.next);
        if (row.also) row.also(self);
        if (row.disables) self.SetEnabled(false);
        return;
    }
}

std::string CurrentPointer() {
    TalkScenes* runner = Runner();
    return runner ? runner->m_currentTuiScene() : std::string();
}

}  // namespace

// The level a member is built with must be 1 to 7, giving entries 0 to 6.
const TuiMemberRow& TuiFollowUp::Row() const { return kMembers[m_level - 1]; }

void TuiFollowUp::FlyToHeadTo() {
    // No head-to point is a normal case: Hope stays and OnFlight is not called. The hook runs only
    // once a flight has been ordered.
    if (tuiFlyHeadToID.empty()) return;
    HopeTalk* hope = engine::RequireOnObject<HopeTalk>("Hope", kTag);
    if (!hope) return;
    hope->HopeFlyMotion(tuiFlyHeadToID, hope->transform()->position());
    OnFlight();
}

void TuiFollowUp::RunSceneTable(const std::string& pointer) {
    const TuiMemberRow& row = Row();
    // Done before the level check, so the dialogue is hidden even where the table is not run.
    if (row.hideDialogueFirst && TextDisplayCanvas::instance) TextDisplayCanvas::instance->HideDialogue();
    if (row.tableLevel != 0 && Global::CurrentLevelNumber() != row.tableLevel) return;
    // Without captures the lambda converts to the plain function pointer RunRows takes. The two
    // scene-name methods of level 6 pass an empty one and so run the same rows without this
    // flight.
    auto fly = [](TuiFollowUp& self) { self.FlyToHeadTo(); };
    RunRows(*this, row.scenes, pointer, fly);
    RunRows(*this, row.moreScenes, pointer, fly);
}

void TuiFollowUp::FakeCharacterInteractionOff() {
    // Read again rather than passed in: when the table has already run, this is the pointer the
    // row left behind, and `unlessPointer` is tested against that.
    const std::string pointer = CurrentPointer();
    for (const FakeCharacter& fake : Row().fakes) {
        // Only the character that is current is retired; the others in the list stay as they are.
        if (Global::m_sCurrentFakeNPC != fake.name) continue;
        if (!fake.unlessPointer.empty() && pointer == fake.unlessPointer) continue;
        if (CharacterInteraction* talk = Interaction(fake.name)) {
            talk->SetEnabled(false);
            talk->Interacted(true);
            talk->Interacting = false;
        }
    }
}

void TuiFollowUp::OnEnable() {
    const TuiMemberRow& row = Row();
    TalkScenes* runner = Runner();
    // Must come before the table: rows such as those calling TalkWithFirespirit switch the runner
    // on again, and a later stop would cut that talk off.
    if (runner) runner->SetEnabled(false);
    const std::string pointer = runner ? runner->m_currentTuiScene() : std::string();

    // Level 7 shows the three outcomes: "L7HopeScene5" skips the step, "L7HopeScene2" releases the
    // camera but leaves the player frozen, and an unlisted pointer frees both.
    if (!Listed(row.keepHeldAt, pointer)) {
        levels::ReleaseCamera();
        if (row.freesPlayer && !Listed(row.keepFrozenAt, pointer))
            levels::SetPlayerMovement(true, row.tag);
    }

    auto* reader = engine::FindOnObject<LoadTalkSceneXMLData>("GUI");
    // Looked up by the scene that has ended, not the one a row sets next, and before any flight
    // because FlyToHeadTo reads it. Without a reader it is empty and Hope stays.
    tuiFlyHeadToID = reader ? reader->GetInteractObjHeadTo(pointer) : std::string();
    if (row.flightFirst) FlyToHeadTo();

    // This path returns early, so `mark` and `disablesAtEnd` have no effect with `tableLast`;
    // level 2 relies on the `disables` of its rows instead.
    if (row.tableLast) {
        engine::Log::Info("The target position ID is === " + tuiFlyHeadToID);
        FakeCharacterInteractionOff();
        engine::Log::Info(std::string(row.logLine));
        RunSceneTable(pointer);
        return;
    }

    RunSceneTable(pointer);
    FakeCharacterInteractionOff();
    if (row.mark == MarkDone::TalkPartner) {
        // Looked up after the table, so a row that changes the talk partner also changes who is
        // marked.
        interactObject = engine::GameObject::Find(Global::CurrentInteractNPC());
        MarkTalked(interactObject.Get());
    } else if (row.mark == MarkDone::Hope) {
        interactObject = engine::GameObject::Find("Hope");
        MarkTalked(interactObject.Get());
    }
    engine::Log::Info(std::string(row.logLine));
    // Levels 1 and 6 leave this false, since their Update still has waits and walks to finish.
    if (row.disablesAtEnd) SetEnabled(false);
}

// ---- level 1: Hope waits for the player ----

bool TuiTerminateScene::TuiNeedsFlyAway() const {
    engine::GameObject* player = Global::GetPlayer();
    engine::GameObject* hope = engine::GameObject::Find("Hope");
    if (!player || !hope) return false;
    // Strictly nearer than the set distance. A missing player or Hope counts as not near, so the
    // wait goes on.
    return glm::distance(player->transform()->position(), hope->transform()->position()) <
           tuiToPlayerDistance;
}

void TuiTerminateScene::Update() {
    if (Global::CurrentLevelNumber() != 1) return;
    // Level 1 runs in two rounds. After "HopeScene1" Hope waits at her head-to point until the
    // player is near, flies to 31025, and on landing gets the pointer "HopeScene2". After that
    // talk the second flag makes her wait again and fly to 31014. Each flag is cleared as its step
    // is taken, so no flight is ordered twice.
    if (m_bTuiHasToWaitPointOne && !HopeFlying() && TuiNeedsFlyAway()) {
        FlyHopeTo("31025");
        m_bTuiHasToWaitPointOne = false;
        m_bTuiFirstStandPointArrived = true;
    }
    if (m_bTuiFirstStandPointArrived && !HopeFlying()) {
        if (HopeTalk* hope = Hope()) world::PlayClip(hope->gameObject(), "idle");
        SetPointer("HopeScene2");
        m_bTuiFirstStandPointArrived = false;
        SetEnabled(false);
    }
    if (m_bTuiHasToWaitPointTwo && !HopeFlying() && TuiNeedsFlyAway()) {
        FlyHopeTo("31014");
        m_bTuiHasToWaitPointTwo = false;
        // No landing step is needed here: the "HopeScene2" row has already set the next pointer.
        SetEnabled(false);
    }
}

// ---- level 6: the door minigames and the walk behind Hope ----

void L6TuiTerminateScene::UpdateWomanBridgeNextSceneName(const std::string& scene) {
    if (Global::CurrentLevelNumber() != 6) return;
    RunRows(*this, kL6WomanScenes, scene, [](TuiFollowUp&) {});
}

void L6TuiTerminateScene::UpdateTempleGuardianNextSceneName(const std::string& scene) {
    if (Global::CurrentLevelNumber() != 6) return;
    // The "L6HopeScene14" row still sends Hope off from here, since PlayFollowsTuiWalk orders its
    // own flight.
    RunRows(*this, kL6GuardianScenes, scene, [](TuiFollowUp&) {});
}

void L6TuiTerminateScene::TriggerMiniGame() {
    engine::GameObject* player = Global::GetPlayer();
    auto* inventory = player ? player->GetComponent<Inventory>() : nullptr;
    if (!inventory) return;
    const std::string& scene = inventory->m_sTempSceneName;
    // Only these four scenes open a puzzle, but the puzzle is picked by the inventory's index, not
    // by the scene name.
    if (scene != "L6HopeScene5" && scene != "L6HopeScene6" && scene != "L6HopeScene7" &&
        scene != "L6HopeScene8")
        return;
    if (auto* script = Fields<LevelSixScriptFlowLink>(Global::GetCurrentLevelID(), "LevelSixScript"))
        script->MiniGameEnable(inventory->m_icurrentPlayingMinigameIndex);
    levels::SetPlayerMovement(false, "L6TuiTerminateScene5");
    // `scene` is a reference to this string, so it may be cleared only after the last use of
    // `scene`. Clearing it also makes a repeated call return at the name check.
    inventory->m_sTempSceneName.clear();
    SetEnabled(false);
}

void L6TuiTerminateScene::PlayFollowsTuiWalk(std::string_view playerTargetPointID,
                                             std::string_view playerLookatPointID,
                                             std::string_view tuiTargetPointID) {
    FlyHopeTo(tuiTargetPointID);
    std::optional<engine::Vector3> target = world::PointPositionOrLog(playerTargetPointID, "L6TuiTerminateScene");
    std::optional<engine::Vector3> lookAt = world::PointPositionOrLog(playerLookatPointID, "L6TuiTerminateScene");
    engine::GameObject* player = Global::GetPlayer();
    if (player && target) {
        world::PlayClip(player, "walk");
        world::FaceLevel(*player, *target);
    }
    levels::SetPlayerMovement(true, "L6TuiTerminateScene4");
    // A point the level lacks: the player stays, and the walk counts as over.
    if (PlayerMovementLink* movement = levels::PlayerControl(); movement && target)
        movement->MoveToPosition(*target, lookAt.value_or(*target));
    m_bFirstPartWalkingFinished = false;
}

void L6TuiTerminateScene::Update() {
    engine::GameObject* player = Global::GetPlayer();
    auto* inventory = player ? player->GetComponent<Inventory>() : nullptr;
    if (inventory && inventory->m_icurrentPlayingMinigameIndex != 1000 && !m_bcallOnceTrigger) {
        TriggerMiniGame();
        m_bcallOnceTrigger = true;
    }
    if (!player) return;
    // After "L6HopeScene14" the row starts leg one to 36066 with the first flag false. When the
    // player stops, leg two to 36153 starts and the second flag goes up, which closes this branch.
    // When the player stops again, the branch below sends Hope to 360961 and sets the flags to
    // true and false, so neither branch runs until a new walk starts.
    if (!m_bFirstPartWalkingFinished && !levels::PlayerWalking() && !m_bSecondpartWalkingFinished) {
        PlayFollowsTuiWalk("36153", "46105", "36099");
        m_bSecondpartWalkingFinished = true;
    }
    // Tested in the same frame in which leg two is ordered, so it counts on PlayerWalking
    // reporting that leg at once.
    if (m_bSecondpartWalkingFinished && !levels::PlayerWalking()) {
        FlyHopeTo("360961");
        if (auto* movement = dynamic_cast<PlayerMovement*>(levels::PlayerControl()))
            movement->m_fWalkingSpeed = 3.f;
        levels::SetPlayerMovement(true, "L6TuiTerminateScene");
        m_bFirstPartWalkingFinished = true;
        m_bSecondpartWalkingFinished = false;
    }
}
