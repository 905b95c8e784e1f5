#pragma once
// The body choice: a boy and a girl model side by side on the customisation
// background; tapping one opens its dressing screen with the button panel.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

class CharacterCreation;

class CharacterSelection : public engine::Component {
public:
    // The two preview templates ("Boy(Clone)", "Girl(Clone)" when instantiated).
    std::string m_boyObjectPrf = "Avatars/Boy";
    std::string m_girlObjectPrf = "Avatars/Girl";
    engine::Ref<CharacterCreation> characterCreation;
    engine::Ref<engine::GameObject> m_gBoyObject;
    engine::Ref<engine::GameObject> m_gGirlObject;
    engine::Ref<engine::GameObject> m_gBackground;

    static inline const engine::Vector3 kBoyAt{-0.7f, -0.796f, 3};
    static inline const engine::Vector3 kGirlAt{0.7f, -0.796f, 3};

    // Leaves the choice for the dressing screen of `body` ("Boy" or "Girl").
    void Choose(const std::string& body);
    // The dressing screen of `body` with its panel, and the body's name in
    // Global; returns the panel (null without a dialogue canvas).
    static CharacterCreation* OpenCustomisation(const std::string& body);

protected:
    void OnEnable() override;
    void Update() override;
};
