#pragma once
// The help of the first arrival in the hub, on "LevelS": on level 1's first
// visit the help overlay opens and holds the player (and the conversation
// runner) until it is closed, after which the guardian may be talked to
// from farther off. On every other visit the guardian is hidden and the
// component ends at once.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiSkin.h"
#include "game/levels/Links.h"

class GetAroundTavik : public engine::Component, public GetAroundTavikLink {
public:
    engine::GuiSkinPtr m_skin;
    engine::Ref<engine::GameObject> m_gGardianObject;

    engine::GameObject* GardianObject() const override { return m_gGardianObject.Get(); }
    void OnCloseHelp();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_closeListener = 0;
};
