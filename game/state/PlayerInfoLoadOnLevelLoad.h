#pragma once
// Dresses the player's body after every scene load of a run. It lives on the
// keep-first object "PlayerInfoLoad" from the guide scene's first load to the
// restart of the run. Outside the guide scene each load starts a new read of
// the avatar look; once it is done (and, offline, every frame) the body named
// in Global is shown, the other hidden, its hair style picked and its look
// applied. In the hub it also lights the beacons of the gems already won.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"

class CapturedDataInput;

class PlayerInfoLoadOnLevelLoad : public engine::Component {
public:
    static inline engine::Ref<PlayerInfoLoadOnLevelLoad> instanceRef;
    engine::Ref<CapturedDataInput> instance;
    int m_iTotalHairStyleNumber = 11;
    bool m_bRetrievingLevelData = false;
    bool m_bLoadDataOnce = false;
    bool m_bLevelDataIsLoaded = false;
    engine::TexturePtr m_tTrimTexture;

    void LoadUserLevelInfo();
    void LoadOnGemInfo();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(const std::string& sceneName);
    int m_sceneLoadedId = 0;
    engine::SequenceHandle m_lookRead{};
};
