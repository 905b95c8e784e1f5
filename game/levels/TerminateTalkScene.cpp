/*
 * Closes a finished conversation and then acts out its consequences from a table of conditions and
 * functions. OnEnable settles the runner, frees the player, marks the partner as talked to and
 * calls NextActionPlay, which runs each row of kRows whose level, partner, ending scene and extra
 * condition hold. The rows reach characters, minigames and the camera by object name, so their
 * results live in Global, in the TalkScenes runner and in the components they look up. OnEnable
 * then switches the component off, unless m_bPlayerStayInDark is up; in that case Update waits for
 * the player's walk to end and freezes the player.
 */
#include "game/levels/TerminateTalkScene.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/levels/Links.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/state/SoundPlayer.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/CharacterWalkAway.h"
#include "game/world/FireSpritFlyAway.h"
#include "game/world/HopeTalk.h"
#include "game/world/Links.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(TerminateTalkScene);

namespace {

constexpr std::string_view kTag = "<TerminateTalkScene_Error>";

// Lets other code read the partner's name and replace the partner through StateHooks, without
// knowing this class. With no partner the name is the empty string, so a reader cannot tell "none"
// from an object without a name.
void ProvideInteractObjectLinks() {
    StateHooks::terminateTalkSceneInteractObject.Provide([] {
        engine::GameObject* object = TerminateTalkScene::interactObject.Get();
        return object ? object->name() : std::string();
    });
    StateHooks::setTerminateTalkSceneInteractObject.Provide(
        [](engine::GameObject* object) { TerminateTalkScene::interactObject = object; });
}

// Can still give null, so callers test the result before they use it.
TalkScenes* Runner() { return engine::RequireOnObject<TalkScenes>("GUI", kTag); }

std::string PlayerName() {
    engine::GameObject* player = Global::GetPlayer();
    return player ? player->name() : std::string();
}

// The giver shows the object and plays "give"; the receiver takes it.
void HandOver(std::string_view object, std::string_view giver, std::string_view receiver) {
    // The giver's half goes through the call. The receiver's half is only left in Global as a name
    // and an animation, for other code to pick up; a second hand-over before that would overwrite
    // the first.
    Global::NPCGiveAwayObject(giver, "give", object);
    Global::m_pickNPCName = std::string(receiver);
    Global::m_PickAniName = "take";
}

// A character without the component is skipped, and the remaining steps of the row still run.
// FlyOff and SetInteractionEnabled behave in the same way.
void WalkAway(std::string_view character, std::string_view pointId) {
    if (auto* walk = engine::RequireOnObject<CharacterWalkAway>(character, kTag))
        walk->InteractCharacterWalkTo(pointId);
}

void FlyOff(std::string_view spirit, std::string_view pointId) {
    if (auto* fly = engine::RequireOnObject<FireSpritFlyAway>(spirit, kTag))
        fly->FireSpritFlyTo(pointId);
}

// Hope comes to the point and opens her conversation at `scene`.
void CallHope(std::string_view pointId, std::string_view scene) {
    // OnEnable has already set the runner's enabled state by the time a row gets here, so this
    // switch-on is the one that lasts. The partner becomes Hope even when the HopeTalk component
    // is not found, and the conversation opens without waiting for her flight to end.
    if (auto* hope = engine::RequireOnObject<HopeTalk>("Hope", kTag)) hope->HopeFlyTo(std::string(pointId));
    Global::CurrentInteractNPC() = "Hope";
    if (TalkScenes* runner = Runner()) {
        runner->SetEnabled(true);
        runner->m_currentTuiScene() = std::string(scene);
    }
}

void SetInteractionEnabled(std::string_view character, bool enabled) {
    if (auto* talk = engine::RequireOnObject<CharacterInteraction>(character, kTag))
        talk->SetEnabled(enabled);
}

// Finds the component by its class name, so the class's header is not needed here. A missing
// object or component is passed over without a message from this function.
void EnableOn(std::string_view object, std::string_view className) {
    if (auto* c = engine::FindOnObject<engine::Component>(object, className)) c->SetEnabled(true);
}

// The player's controller through its seam, so that any controller serves.
PlayerMovementLink* Movement() {
    // Null when there is no player, or when its "PlayerMovement" component does not implement
    // PlayerMovementLink.
    engine::GameObject* player = Global::GetPlayer();
    return player ? dynamic_cast<PlayerMovementLink*>(player->GetComponent("PlayerMovement")) : nullptr;
}

void SetMovement(bool free, const std::string& tag) {
    if (PlayerMovementLink* movement = Movement()) movement->SetMovement(free, tag);
}

// The player walks to the point one unit below its marker (the markers stand
// at head height), facing `lookAt`, and stays frozen there.
void WalkPlayerTo(std::string_view pointId, engine::Vector3 lookAt) {
    // Both the marker and a controller are needed; if either is missing the player is not moved. A
    // marker at (3, 2, 5) gives the target (3, 1, 5).
    std::optional<engine::Vector3> to = world::PointPositionOrLog(pointId, "TerminateTalkScene");
    PlayerMovementLink* movement = Movement();
    if (!to || !movement) return;
    movement->MoveToPosition(*to - engine::Vector3(0, 1, 0), lookAt);
}

std::optional<engine::Vector3> PointOrLog(std::string_view id) {
    return world::PointPositionOrLog(id, "TerminateTalkScene");
}

// ---- the consequence table ----

using Scenes = std::initializer_list<std::string_view>;

// One consequence: the conditions, and what to run when they hold. Both functions are plain
// pointers, so the lambdas in the table cannot capture anything; whatever must outlast a row goes
// through `self`, Global or a component found by name.
struct ConsequenceRow {
    int level;
    std::string_view partner;
    // The ending scene must be one of these; none listed: any scene.
    Scenes scenes;
    // A further condition; null: none.
    bool (*when)();
    void (*run)(TerminateTalkScene& self);
};

// False when there is no runner, so the level 2 Cass row does nothing after an ordinary talk with
// Cass.
bool CassFiremanTalkStarted() {
    TalkScenes* runner = engine::FindOnObject<TalkScenes>("GUI");
    return runner && runner->m_bCassFiremanTalkStart;
}

// A missing game counts as no rocks pushed, which selects the first of the two npclava2 rows.
int RocksPushed() {
    auto* game = engine::FindOnObject<PushRockMiniGameLink>("RockGame", "PushRockMiniGame");
    return game ? game->NumOfRockPushed() : 0;
}

// Copying an initializer_list copies a view and not the strings' array, so the row that uses this
// list depends on it staying alive. It must therefore keep static lifetime and stand above the
// table.
const Scenes kFirespiritOnwards = {
    "L3FirepspiritScene1_2",         "L3FirepspiritScene1_1_1_1_1_2",
    "L3FirepspiritScene1_1_1_1_1_3", "L3FirepspiritScene1_1_1_1_2",
    "L3FirepspiritScene1_1_1_1_3",   "L3FirepspiritScene1_1_1_2",
    "L3FirepspiritScene1_1_1_3",     "L3FirepspiritScene1_1_2",
    "L3FirepspiritScene1_1_3"};

// The characters of every level wave the player off at the end of the run.
constexpr std::array<std::string_view, 11> kWavers = {
    "1npc",     "Cass",     "Darro",    "Fireperson", "Gatekeeper_female", "KingOfGnats",
    "npclava",  "npclava2", "Swampguy", "Traveller",  "Yeti"};

// Rows are not exclusive: each one that holds runs, in table order. Rows that share a level and a
// partner must be kept apart by their scenes or their condition, as the npclava2 pair is by "no
// rocks" against "at least one". An empty scene list matches any ending scene, so a second row for
// such a partner would run as well.
const ConsequenceRow kRows[] = {
    {2, "Cass", {}, CassFiremanTalkStarted,
     [](TerminateTalkScene&) {
         // The receiver is chosen by CurrentPlayerName, and any value other than "Boy" gives
         // "Girl". The other rows pass the name of the player object instead.
         HandOver("Ember", "Cass", Global::CurrentPlayerName == "Boy" ? "Boy" : "Girl");
         Global::SnapCameraBasedOnID("22423");
         SetInteractionEnabled("Fireperson", false);
     }},
    {2, "Fireperson2", {}, nullptr,
     [](TerminateTalkScene&) {
         world::PlayClip(engine::GameObject::Find("Fireperson2"), "give");
         HandOver("Gem2", "Fireperson2", PlayerName());
         Global::MoveCameraBasedOnID("22006");
     }},
    {2, "Yeti", {}, nullptr,
     [](TerminateTalkScene&) {
         Global::SnapCameraBasedOnID("22004");
         HandOver("Shield", "Yeti", PlayerName());
     }},
    {3, "FirespiritA", kFirespiritOnwards, nullptr,
     [](TerminateTalkScene&) { CallHope("33044", "L3HopeScene5"); }},
    {3, "FirespiritA", {"L3FirepspiritScene1_1_1_1_1_1"}, nullptr,
     [](TerminateTalkScene&) {
         FlyOff("FirespiritA", "33038");
         CallHope("33044", "L3HopeScene3");
         // The fountains may already be gone, for example when this scene ends a second time, so
         // the object is looked up first.
         if (engine::GameObject* fountains = engine::GameObject::Find("Fountains"))
             engine::Destroy(fountains);
     }},
    {3, "FirespiritA", {"L3FirepspiritScene2"}, nullptr,
     [](TerminateTalkScene&) {
         FlyOff("FirespiritD", "33038");
         CallHope("33055", "L3HopeScene7");
         auto* gem = engine::FindOnObject<engine::Component>("Gem3", "GetGem");
         // A GetGem that is already on is left alone, so the row can run again without touching
         // it.
         if (gem && !gem->IsEnabled()) gem->SetEnabled(true);
     }},
    {3, "npclava2", {}, [] { return RocksPushed() <= 0; },
     [](TerminateTalkScene&) { EnableOn("RockGame", "PushRockMiniGame"); }},
    {3, "npclava2", {}, [] { return RocksPushed() > 0; },
     [](TerminateTalkScene&) {
         SetMovement(true, "TerminateTalkScene3");
         SetInteractionEnabled("npclava2", false);
     }},
    {3, "Cass", {"L3CassScene1_2"}, nullptr, [](TerminateTalkScene&) { WalkAway("Cass", "24334"); }},
    {4, "Darro", {"L4DarroScene1_2", "L4DarroScene1_1"}, nullptr,
     [](TerminateTalkScene&) { WalkAway("Darro", "34014"); }},
    {4, "Cass", {"L4CassScene1_2"}, nullptr, [](TerminateTalkScene&) { WalkAway("Cass", "24334"); }},
    {4, "Cass_Top", {"L4CassScene1_2"}, nullptr,
     [](TerminateTalkScene&) { WalkAway("Cass", "24334"); }},
    {5, "Swampguy", {}, nullptr,
     [](TerminateTalkScene&) {
         if (auto* barrels = engine::RequireOnObject<BarrelGameFields>("BarrelGame", "BarrelGame", kTag))
             barrels->m_bCanPlay = true;
     }},
    {6, "Cass", {"L6CassScene1_2"}, nullptr, [](TerminateTalkScene&) { WalkAway("Cass", "24334"); }},
    {7, "Traveller", {"L7ExaminerScene2_1"}, nullptr,
     [](TerminateTalkScene&) {
         // The facing point is resolved first, and without it there is no walk. This row does not
         // raise m_bPlayerStayInDark, so the component is not kept on to watch this walk.
         if (std::optional<engine::Vector3> lookAt = PointOrLog("37001")) WalkPlayerTo("37004", *lookAt);
     }},
    {7, "Swampguy", {"L7GuardScene2"}, nullptr,
     [](TerminateTalkScene& self) {
         WalkAway("Swampguy", "37038");
         self.m_bSwapGuyWalkingAway = true;
     }},
    {7, "Cass", {"L7CassScene1_1"}, nullptr,
     [](TerminateTalkScene&) {
         if (auto* script = engine::RequireOnObject<LevelSevenScriptFields>("Level7", "LevelSevenScript", kTag))
             script->m_bCassFirstTalkFinished = true;
     }},
    {7, "Cass", {"L7CassScene2"}, nullptr,
     [](TerminateTalkScene&) {
         // The new round is armed before the level script learns that the picking has started. The
         // two lookups are independent: if one component is missing, the other is still told.
         if (auto* game = engine::RequireOnObject<Lv7CatchTavikLink>("CatchTaviks", "Lv7CatchTavik", kTag))
             game->ArmNewRound();
         if (auto* script = engine::RequireOnObject<LevelSevenScriptFields>("Level7", "LevelSevenScript", kTag))
             script->m_bPickTavikStarted = true;
     }},
    {7, "KingOfGnats", {"L7KogScene2_2_1_1_1_2"}, nullptr,
     [](TerminateTalkScene&) {
         // The same steps as HandOver, written out so that the sound is started between the giving
         // and the taking.
         Global::NPCGiveAwayObject("KingOfGnats", "give", "Gem7");
         SoundPlayer::PlaySound("KOGGive", 1.f);
         Global::m_pickNPCName = PlayerName();
         Global::m_PickAniName = "take";
         Global::SnapCameraBasedOnID("27011");
         if (auto* shown = engine::FindOnObject<engine::Renderer>("Gem7")) shown->SetEnabled(true);
     }},
    {7, "Darro", {"L7DarroScene1"}, nullptr,
     [](TerminateTalkScene&) {
         if (auto* cut = engine::RequireOnObject<Lv7CliffCutSceneLink>("Level7", "Lv7CliffCutScene", kTag))
             cut->MoveToRock();
     }},
    {7, "Fireperson", {"L7CanyonDwellerScene2_1"}, nullptr,
     [](TerminateTalkScene& self) {
         if (engine::GameObject* seat = engine::GameObject::Find("Fireperson_seated0"))
             WalkPlayerTo("37039", seat->transform()->position());
         else
             engine::Log::Error(std::string(kTag) + ": no Fireperson_seated0 to face");
         // Raised even when the seat or the marker is missing. No walk starts then, and Update
         // freezes the player where it stands as soon as no other walk is running. The flag also
         // stops OnEnable from switching the component off, which would end the watch before it
         // began.
         self.m_bPlayerStayInDark = true;
         EnableOn("WeatherChange", "L7WeatherChange");
     }},
    {7, "Mentor", {"L7MentorScene6"}, nullptr,
     [](TerminateTalkScene& self) {
         // The group is switched on before the waving loop, so that characters standing in it are
         // active when their clip is asked for.
         if (auto* hub = engine::RequireOnObject<LevelSScriptLink>("LevelS", "LevelSScript", kTag))
             if (engine::GameObject* group = hub->NPCsOnLevels()) group->SetActive(true);
         for (std::string_view waver : kWavers) world::PlayClip(engine::GameObject::Find(waver), "wave");
         if (auto* music = engine::RequireOnObject<engine::AudioSource>("GUI Text", kTag)) {
             // The clip has to be in place before Play, which starts whatever clip the source
             // holds.
             music->SetClip(self.m_aLevel7CutSceneMusic);
             music->Play();
         }
         if (auto* guard = engine::RequireOnObject<GetAroundTavikLink>("LevelS", "GetAroundTavik", kTag)) {
             if (engine::GameObject* guardian = guard->GardianObject()) {
                 // The guardian appears with its CharacterInteraction switched off, so it is shown
                 // without being open to talk.
                 guardian->SetActive(true);
                 if (auto* talk = guardian->GetComponent<CharacterInteraction>()) talk->SetEnabled(false);
             }
         }
     }},
};

// Tests a row from the cheapest condition to the dearest. The extra condition comes last because
// it may search the scene: RocksPushed, for instance, looks for the rock game only once level 3
// and npclava2 have matched. On level 4 with partner "Darro" and ending scene "L4DarroScene1_1",
// the second name in the row's list matches and, with no extra condition, the row holds.
bool Holds(const ConsequenceRow& row) {
    if (row.level != Global::CurrentLevelNumber() || row.partner != Global::CurrentInteractNPC())
        return false;
    if (row.scenes.size() != 0) {
        bool listed = false;
        for (std::string_view scene : row.scenes) listed = listed || scene == Global::PreviousSceneName;
        if (!listed) return false;
    }
    return !row.when || row.when();
}

// A case-sensitive substring test, so "Firespirit" covers both "FirespiritA" and "FirespiritD".
bool Contains(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

}  // namespace

// The partner is a static member and outlives the component, so it has to be cleared here or a new
// run would start with the old one.
ENGINE_STATICS_RESET(TerminateTalkScene) {
    TerminateTalkScene::interactObject = nullptr;
    ProvideInteractObjectLinks();
}

// The flag is put back when the component wakes rather than before its first
// frame: a handler that sleeps until its first hand-off would otherwise lose
// the flag its own enabling step has just set.
void TerminateTalkScene::Awake() {
    ProvideInteractObjectLinks();
    if (Global::CurrentLevelNumber() == 7) m_bPlayerStayInDark = false;
}

// The order of the steps matters. The runner is settled before the rows run, because CallHope may
// switch it on again. The partner is read before the rows run, because CallHope overwrites it with
// "Hope". The flag is tested after the rows, because the level 7 Fireperson row raises it.
void TerminateTalkScene::OnEnable() {
    engine::Log::Info("The character terminate talk scene is enabled!");
    TalkScenes* runner = Runner();
    if (runner) {
        // Written at each close and not only raised, so ending any scene other than "L2CassScene1"
        // clears it.
        runner->m_BoolSkipVoiceErrorLevel2 = runner->GetCurrentScene() == "L2CassScene1";
        // Hope's level 3 calls run on in the same conversation.
        const std::string& tui = runner->m_currentTuiScene();
        // One call covers both outcomes: these three names keep the runner on, any other name
        // switches it off.
        runner->SetEnabled(tui == "L3HopeScene3" || tui == "L3HopeScene5" || tui == "L3HopeScene7");
    }
    if (auto* camera = engine::FindOnObject<CameraMovementLink>("Main Camera", "CameraMovement"))
        camera->SetCameraLookAt(false);
    SetMovement(true, "TerminateTalkScene2");

    const std::string partner = Global::CurrentInteractNPC();
    // When this test fails interactObject is left alone, so the idle step below acts on the
    // partner of an earlier conversation. When it passes and no such object is found,
    // interactObject becomes empty.
    if (partner != PlayerName() && partner != "FirespiritA") {
        interactObject = engine::GameObject::Find(partner);
        if (engine::GameObject* object = interactObject.Get()) {
            if (auto* talk = object->GetComponent<CharacterInteraction>()) {
                talk->Interacted(true);
                talk->Interacting = false;
            }
        }
    }
    if (engine::GameObject* object = interactObject.Get()) {
        const std::string& name = object->name();
        // Fire spirits, the King of Gnats and Hope are left in whatever clip they are playing.
        if (!Contains(name, "Firespirit") && !Contains(name, "KingOfGnats") && !Contains(name, "Hope"))
            world::PlayClip(engine::GameObject::Find(name), "idle");
    } else {
        engine::Log::Info("Interact object is null");
    }

    NextActionPlay();
    // Kept on while the flag is up, since Update has to run to see the walk end.
    if (!m_bPlayerStayInDark) SetEnabled(false);
    if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get()) canvas->HideDialogue();
}

// Conditions are tested row by row and not collected beforehand, so a row sees what earlier rows
// changed. After CallHope the partner is "Hope", and as no row names her, nothing further down can
// hold in that pass. A new row for Hope would break this.
void TerminateTalkScene::NextActionPlay() {
    for (const ConsequenceRow& row : kRows) {
        if (Holds(row)) row.run(*this);
    }
}

// Watches the walk to the dark seat and freezes the player once it is over. Clearing the flag
// makes this happen once; the component itself stays enabled and returns at the first test from
// then on.
void TerminateTalkScene::Update() {
    if (!m_bPlayerStayInDark || Global::CurrentLevelNumber() != 7) return;
    // The walking flag is read from the concrete PlayerMovement. With any other controller the
    // cast gives null, which counts as arrived, and the player is frozen at once.
    auto* movement = dynamic_cast<PlayerMovement*>(Movement());
    if (movement && movement->m_bMovingToPosition()) return;
    SetMovement(false, "TerminateTalkScene");
    m_bPlayerStayInDark = false;
}
