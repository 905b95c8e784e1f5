/*
 * Takes a run apart step by step: the client unloads its content and is destroyed, the look loader
 * follows, then the global values are reset, the named objects destroyed and the guide scene
 * loaded.
 */
#include "game/state/RunTeardown.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"

void TearDownRunAndReloadGuideScene() {
    if (CapturedDataInput* client = CapturedDataInput::instanceRef.Get()) {
        client->unLoadAllContent();
        engine::Destroy(client);
    }
    // The loader component is destroyed by itself first; the object that holds it goes with the
    // other run objects below.
    if (engine::GameObject* info = engine::GameObject::Find("PlayerInfoLoad")) {
        if (engine::Component* loader = info->GetComponent("PlayerInfoLoadOnLevelLoad")) {
            engine::Destroy(loader);
        }
    }
    Global::resetAllValues();
    static constexpr const char* kRunObjects[] = {
        "Global", "GUI Text", "GUI", "PlayerInfoLoad", "ScriptHolder", "CapturedDataInputHolder"};
    // Twice: a name can stand for more than one object.
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* name : kRunObjects) {
            if (engine::GameObject* object = engine::GameObject::Find(name))
                engine::Destroy(object);
        }
    }
    engine::SceneManager::LoadScene("GuideScene");
}
