/*
 * Each scene load clears the load flags and, outside the guide scene, starts a read of the look
 * through the client and keeps the handle of that sequence. Update polls the handle and, once the
 * sequence has ended, calls LoadUserLevelInfo, which takes the name, hair style and trim number
 * from Global rather than from the client. The kept copy of the component is the one that
 * subscribes to scene loads, so a single handler drives all this. The hub's gems depend on the
 * level number alone and are lit straight from the load event, without waiting for the read.
 */
#include "game/state/PlayerInfoLoadOnLevelLoad.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/net/Reachability.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"
#include "game/state/Links.h"

ENGINE_REGISTER_COMPONENT(PlayerInfoLoadOnLevelLoad);

ENGINE_STATICS_RESET(PlayerInfoLoadOnLevelLoad) {
    PlayerInfoLoadOnLevelLoad::instanceRef.Reset();
}

using engine::GameObject;
using engine::Log;

namespace {

constexpr const char* kTag = "PLAYERINFO_Warning";

std::string ActiveSceneName() {
    return engine::SceneManager::GetActiveScene().name;
}

// A child below `root` by name, inactive ones included.
GameObject* Descendant(GameObject& root, const std::string& name) {
    // Depth first: a child's whole subtree is searched before its next sibling, and the first
    // match wins. The root's own name is not tested.
    for (engine::Transform* child : root.transform()->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (GameObject* deeper = Descendant(*child->gameObject(), name)) return deeper;
    }
    return nullptr;
}

void ShowRenderer(GameObject& object, bool shown) {
    if (auto* renderer = object.GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
}

// A hub object of an earlier level's gem; a hub built without one still
// lights the others.
GameObject* GemPart(const std::string& name) {
    GameObject* object = engine::FindObjectAnyState(name);
    if (!object) Log::Warning("<" + std::string(kTag) + ">: the hub has no \"" + name + "\"");
    return object;
}

}  // namespace

void PlayerInfoLoadOnLevelLoad::Awake() {
    // A copy that is turned away here never subscribes, so a scene load is not handled twice. Its
    // m_sceneLoadedId stays 0.
    if (!engine::KeepFirst(instanceRef, *this)) return;
    // The handler tests this Ref before it calls in, so a load event that comes after the
    // component has gone does nothing.
    engine::Ref<PlayerInfoLoadOnLevelLoad> self(this);
    m_sceneLoadedId = engine::SceneManager::sceneLoaded().Subscribe(
        [self](engine::Scene scene, engine::LoadSceneMode) {
            if (self) self->OnSceneLoaded(scene.name);
        });
}

void PlayerInfoLoadOnLevelLoad::OnDestroy() {
    // Zero means that Awake made no subscription, as in a copy that was turned away.
    if (m_sceneLoadedId != 0) engine::SceneManager::sceneLoaded().Unsubscribe(m_sceneLoadedId);
    m_sceneLoadedId = 0;
}

void PlayerInfoLoadOnLevelLoad::Start() {
    if (GameObject* holder = GameObject::Find("CapturedDataInputHolder")) {
        instance = holder->GetComponent<CapturedDataInput>();
    }
}

void PlayerInfoLoadOnLevelLoad::OnSceneLoaded(const std::string& sceneName) {
    // Both flags must fall before the new read starts: the new scene has its own body, and Update
    // dresses it only while m_bLoadDataOnce is false.
    m_bLevelDataIsLoaded = false;
    m_bLoadDataOnce = false;
    if (sceneName != "GuideScene") {
        // A run torn down and started again brings a new client.
        if (!instance) {
            if (GameObject* holder = GameObject::Find("CapturedDataInputHolder"))
                instance = holder->GetComponent<CapturedDataInput>();
        }
        // Without a client no read is started and m_lookRead keeps its earlier handle. The second
        // argument is true when the network cannot be reached.
        if (CapturedDataInput* client = instance.Get()) {
            m_lookRead = StartSequence(client->ReadUserLevelDataFromServer_NewJsonSchema(
                Global::CurrentLevelNumber(), !engine::Reachability::IsReachable()));
            m_bRetrievingLevelData = true;
        }
        if (sceneName == "LevelS") {
            if (GameObject* portal = GameObject::Find("Portal Transition Particle")) {
                if (auto* particles = portal->GetComponent<engine::ParticleSystem>())
                    particles->Play();
            }
            LoadOnGemInfo();
        }
    }
    Log::Info("Level information is loaded from the server...");
}

void PlayerInfoLoadOnLevelLoad::Update() {
    const std::string scene = ActiveSceneName();
    // A load of "LevelSelection" still starts a read above, but its look is not applied while that
    // scene is active.
    if (scene == "GuideScene" || scene == "LevelSelection") return;
    // The read has ended once its sequence has put the look into Global; its
    // request turns done a step earlier, with the old look still there.
    const bool readDone = !engine::Engine::Current().IsSequenceRunning(m_lookRead);
    // Offline nothing is cached: the stored look is applied again every frame.
    if (!engine::Reachability::IsReachable() ||
        (m_bRetrievingLevelData && !m_bLoadDataOnce && readDone)) {
        // Online this normally runs once per scene, because the call sets m_bLoadDataOnce. While
        // the player name in Global is still empty the flag stays false, and the next frame tries
        // again.
        LoadUserLevelInfo();
        m_bLevelDataIsLoaded = true;
    }
}

void PlayerInfoLoadOnLevelLoad::LoadUserLevelInfo() {
    struct Body {
        const char* name;
        const char* other;
        const char* prefix;
        const char* customisation;
    };
    static constexpr Body kBodies[] = {{"Boy", "Girl", "boy", "BoyCustomisation"},
                                       {"Girl", "Boy", "girl", "GirlCustomisation"}};
    const std::string& bodyName = Global::CurrentPlayerName;
    std::string prefix;
    // For "Boy" the first row shows "Boy", hides "Girl", sets the prefix "boy" and takes the trim
    // texture from "BoyCustomisation". The lookup covers inactive objects because an earlier pass
    // may have switched the wanted body off.
    for (const Body& body : kBodies) {
        if (bodyName != body.name) continue;
        if (GameObject* shown = engine::FindObjectAnyState(body.name)) shown->SetActive(true);
        if (GameObject* hidden = engine::FindObjectAnyState(body.other)) hidden->SetActive(false);
        prefix = body.prefix;
        if (auto* screen = engine::FindOnObject<CustomisationLink>("GUI", body.customisation))
            m_tTrimTexture = screen->GetTexture(Global::userTrimTextureNum);
    }
    if (bodyName.empty()) return;
    GameObject* body = GameObject::Find(bodyName);
    // Set after the empty-name test and before the body test: a missing name is tried again in the
    // next frame, while a scene that has no such body is not searched over and over when online.
    m_bLoadDataOnce = true;
    if (!body) return;
    // With prefix "boy" and style number 3, "boy_hair_3" is shown and the other styles from 1 to
    // 11 are hidden. A number outside that range hides them all. Styles the body lacks are
    // skipped.
    for (int style = 1; style <= m_iTotalHairStyleNumber; ++style) {
        if (GameObject* hair = Descendant(*body, prefix + "_hair_" + std::to_string(style)))
            ShowRenderer(*hair, style == Global::userHairStyleNum);
    }
    // The component is fetched by name and used through its link interface; if it is absent or of
    // another type, the cast gives null and the step is skipped.
    if (auto* look = dynamic_cast<BodyPartHelperLink*>(body->GetComponent("BodyPartHelper")))
        look->SetCharacterUsingBodyData();
    Log::Info("Customization data is loaded from server...");
}

void PlayerInfoLoadOnLevelLoad::LoadOnGemInfo() {
    // The current level is left out, since its gem is not won yet: on level 3 gems 1 and 2 are
    // lit, on level 1 none.
    for (int level = 1; level < Global::CurrentLevelNumber(); ++level) {
        const std::string n = std::to_string(level);
        if (GameObject* particle = GemPart("GemActive" + n + " Particle")) {
            if (auto* system = particle->GetComponent<engine::ParticleSystem>())
                system->emission().enabled = true;
        }
        // The level number stands in the name twice: level 2 looks for "_[id]30042_lightening2".
        if (GameObject* beam = GemPart("_[id]3004" + n + "_lightening" + n)) ShowRenderer(*beam, true);
        if (GameObject* gem = GemPart("Gem" + n)) {
            ShowRenderer(*gem, true);
            if (auto* mover = dynamic_cast<ObjectMovementLink*>(gem->GetComponent("ObjectMovement")))
                mover->StartMoving();
        }
        if (GameObject* lights = GemPart("Gem" + n + " Lights")) {
            if (auto* holder = dynamic_cast<LightHolderLink*>(lights->GetComponent("LightHolder")))
                holder->EnableLights();
        }
    }
}
