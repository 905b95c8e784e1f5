#pragma once
// Fades the King of Gnats' model "KingOfGnatsm" in over 2 seconds, each of
// its three materials (body, eyes, fur) in its own colour. At the level's
// load it makes them transparent and switches itself off; the fight
// enables it again.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

class Lv7KingOfGnatsFadeIn : public engine::Component {
public:
    engine::Color m_cMonsterColor{1, 1, 1, 1};
    engine::Color m_cMonsterEyeColor{1, 1, 1, 1};
    engine::Color m_cMonsterFurColor{1, 1, 1, 1};
    float fTime = 0.f;
    float m_fMonsterFadeInAlpha = 0.f;
    bool KOGFadeInFinished = false;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void ReadColours();
    void WriteAlpha(float alpha);
    engine::Ref<engine::GameObject> m_model;
};
