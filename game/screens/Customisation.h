#pragma once
// The dressing screen of one body. BoyCustomisation and GirlCustomisation
// live disabled on "GUI"; the body choice enables one and hands it the
// button panel (CharacterCreation). At every interface pass the screen reads
// the panel's click flags in a fixed order and steps the preview; confirm
// copies the preview's look into Global, hands over to the guide's splash
// step and uploads the avatar record. Outside the screens the component
// stays on "GUI" for its trim texture table, which level load asks for.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "game/state/Links.h"

class BodyPartHelper;
class CapturedDataInput;
class CharacterCreation;

class Customisation : public engine::Component, public CustomisationLink {
public:
    engine::Ref<engine::GameObject> character;
    engine::Ref<CharacterCreation> creationScreen;
    engine::Ref<CapturedDataInput> instance;

    std::vector<engine::TexturePtr> m_tTrimTextures;
    engine::TexturePtr m_tCurrentTrimTexture;
    std::vector<engine::Color> hairColours;

    int m_iCurrentHairStyleNum = 1;
    int m_iTotalHairStyleNumber = 6;
    int m_iCurrentHairColorNum = 1;
    int m_iCurrentSkinColorNum = 1;
    int m_iTotalSkinColorNum = 4;
    int m_iCurrentEyeColorNum = 1;
    int m_iTotalEyeColorNum = 6;
    int m_iCurrentClothColorNum = 1;
    int m_iTotalClothColorNum = 5;
    int m_iCurrentTrimNum = 1;
    int m_iCurrentTrimColorNum = 1;
    int m_iTotalTrimColorNum = 5;
    int m_iCurrentBackpackNum = 1;
    int m_iTotalBackpackNum = 1;
    int m_iBodyType = 0;
    float m_rotationAngle = 0;

    // The trim texture at `index`, or none outside the table.
    engine::TexturePtr GetTexture(int index) override;
    BodyPartHelper* GetBPF() const;

    void ConfirmCharacter(const std::string& body);
    void SetGlobals();

    void ChangeCharacterHair();
    void ChangeHairColour();
    void ChangeSkinColour();
    void ChangeEyeColour();
    void ChangeClothesColour();
    void ChangeCharacterTrim();
    void ChangeTrimColour();
    void ChangeBackpack();
    void ChangePants();

protected:
    // The preview's template path and body name ("Boy" or "Girl"), and
    // whether the hair colours are the built-in girl table.
    Customisation(std::string bodyName, bool girlHairColours);
    virtual const std::string& PreviewTemplate() const = 0;

    void OnEnable() override;
    void Start() override;
    void OnGUI() override;
    void OnDisable() override;

private:
    void MovePreview(const engine::Vector3& position);
    void Spin(float angle, const char* logLabel);
    void Cancel();

    std::string m_bodyName;
    bool m_girlHairColours;
};
