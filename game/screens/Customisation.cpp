/*
 * Runs the dressing screen from preview to stored avatar. Enabling it spawns a preview; after that
 * OnGUI turns the panel's click flags into steps, which advance a counter and apply the matching
 * table entry or body part through the preview's BodyPartHelper. The counters and the preview
 * together hold the player's choice. Confirming copies both into Global before the upload is
 * started, while cancelling destroys the preview and returns to the body choice.
 */
#include "game/screens/Customisation.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/online/CapturedDataInput.h"
#include "game/screens/AvatarPreview.h"
#include "game/screens/BodyPartHelper.h"
#include "game/screens/BoyCustomisation.h"
#include "game/screens/CharacterCreation.h"
#include "game/screens/CharacterSelection.h"
#include "game/screens/GirlCustomisation.h"
#include "game/state/Global.h"

// The two subclasses are registered, not Customisation itself, which is abstract because
// PreviewTemplate is pure virtual.
ENGINE_REGISTER_COMPONENT(BoyCustomisation);
ENGINE_REGISTER_COMPONENT(GirlCustomisation);

namespace {

using engine::Color;
using engine::Vector3;
using B = ECustomisationButton;

// By counter value 1..n.
constexpr std::array<Color, 4> kSkin{{
    {0.6f, 0.6f, 0.6f, 1}, {0.49f, 0.4f, 0.35f, 1}, {0.3f, 0.23f, 0.19f, 1},
    {0.18f, 0.168f, 0.164f, 1}}};
// Six entries to match m_iTotalEyeColorNum. The skin, clothes and trim tables are tied to their
// totals in the same way: a total larger than its table would index past the end.
constexpr std::array<Color, 6> kEyes{{
    {0.55f, 0.73f, 0.94f, 1}, {0.77f, 0.84f, 0.95f, 1}, {0.84f, 0.64f, 0.47f, 1},
    {0.59f, 0.32f, 0.19f, 1}, {0.51f, 0.86f, 0.54f, 1}, {0.95f, 0.42f, 0.42f, 1}}};
constexpr std::array<Color, 5> kClothes{{
    {0.82f, 0.2f, 0.2f, 1}, {1, 0.87f, 0, 1}, {0.77f, 0.44f, 0.97f, 1},
    {0.28f, 0.36f, 0.9f, 1}, {0.1f, 1, 0.4f, 1}}};
constexpr std::array<Color, 5> kTrim{{
    {0.52f, 0.45f, 0, 1}, {0.49f, 0.02f, 0.02f, 1}, {0.1f, 0.48f, 0.68f, 1},
    {0.34f, 0.08f, 0.64f, 1}, {0.1f, 0.5f, 0.05f, 1}}};
// By index 0..9.
constexpr std::array<Color, 10> kGirlHair{{
    {0.11f, 0.11f, 0.11f, 1}, {0.25f, 0.17f, 0.1f, 1}, {0.56f, 0.49f, 0.26f, 1},
    {0.48f, 0.26f, 0.11f, 1}, {0.35f, 0.1f, 0.05f, 1}, {0.21f, 0.38f, 0.54f, 1},
    {0.35f, 0.5f, 0.21f, 1}, {0.63f, 0.34f, 0.49f, 1}, {0.46f, 0.28f, 0.5f, 1},
    {0.49f, 0.49f, 0.52f, 1}}};

// Hair, skin and eye steps move the preview here; clothes, trim and backpack steps move it to
// kWholeBody.
const Vector3 kHeadCloseUp{0, -1.489f, 1};
const Vector3 kWholeBody{0, -0.796f, 3};

// Counters that run 1..total and wrap back to 1.
int NextFromOne(int value, int total) { return value + 1 > total ? 1 : value + 1; }
// Indices that run 0..count-1 and wrap back to 0.
int NextFromZero(int index, int count) { return index + 1 >= count ? 0 : index + 1; }

// Switches the renderer and leaves the object itself active. A null part, or one without a
// renderer, is passed over.
void ShowPart(engine::GameObject* part, bool shown) {
    if (!part) return;
    if (auto* r = part->GetComponent<engine::Renderer>()) r->SetEnabled(shown);
}

// Writes one colour to the trim materials that exist. The property picks what is tinted:
// "_Layer0Tint" for the clothes, "_Layer2Tint" for the trim pattern.
void SetOnTrims(BodyPartHelper& helper, const std::string& property, const Color& colour) {
    for (const auto& trim : helper.TrimMaterials())
        if (trim) trim->SetColor(property, colour);
}

}  // namespace

// The body name is what confirming writes to Global. The flag makes ChangeHairColour use kGirlHair
// instead of the colours already in hairColours.
Customisation::Customisation(std::string bodyName, bool girlHairColours)
    : m_bodyName(std::move(bodyName)), m_girlHairColours(girlHairColours) {}

engine::TexturePtr Customisation::GetTexture(int index) {
    // The check also covers an empty table, so OnEnable can ask for index 0 before knowing whether
    // there are any textures.
    if (index < 0 || index >= static_cast<int>(m_tTrimTextures.size())) return nullptr;
    return m_tTrimTextures[static_cast<std::size_t>(index)];
}

// Null when there is no preview or it has no BodyPartHelper, so callers test the result before
// touching the model.
BodyPartHelper* Customisation::GetBPF() const {
    return character ? character->GetComponent<BodyPartHelper>() : nullptr;
}

// Spawns a preview whenever the screen is enabled and puts it at the whole-body position.
void Customisation::OnEnable() {
    character = screens::SpawnPreview(PreviewTemplate(), kWholeBody);
    m_tCurrentTrimTexture = GetTexture(0);
}

void Customisation::Start() {
    // Without the holder, instance stays null and confirming skips the upload.
    if (engine::GameObject* holder = engine::GameObject::Find("CapturedDataInputHolder"))
        instance = holder->GetComponent<CapturedDataInput>();
}

// Takes the button panel away with the screen, for confirm and cancel alike. The preview is left
// alone here because SetGlobals still reads it after a confirm has disabled the component.
void Customisation::OnDisable() {
    if (creationScreen) engine::Destroy(creationScreen->gameObject());
}

void Customisation::OnGUI() {
    CharacterCreation* panel = creationScreen.Get();
    // Until a panel has been handed over there are no flags to read.
    if (!panel) return;
    // Trim colour comes before the trim pattern; each raised flag is taken
    // on its own, so two presses in one frame both count.
    if (panel->WasClicked(B::HAIR_STYLE)) ChangeCharacterHair();
    if (panel->WasClicked(B::HAIR_COLOUR)) ChangeHairColour();
    if (panel->WasClicked(B::SKIN_COLOUR)) ChangeSkinColour();
    if (panel->WasClicked(B::EYE_COLOUR)) ChangeEyeColour();
    if (panel->WasClicked(B::CLOTHING_COLOUR)) ChangeClothesColour();
    if (panel->WasClicked(B::TRIM_COLOUR)) ChangeTrimColour();
    if (panel->WasClicked(B::TRIM)) ChangeCharacterTrim();
    if (panel->WasClicked(B::BACKPACK)) ChangeBackpack();
    // Read after the colour, trim and backpack flags, so such a press in the same pass is already
    // on the preview when SetGlobals reads it.
    if (panel->WasClicked(B::CONFIRM)) ConfirmCharacter(m_bodyName);
    if (panel->WasClicked(B::CANCEL)) Cancel();
    if (panel->WasClicked(B::LEFT_SPIN)) Spin(-90, "Left rotation angle = ");
    if (panel->WasClicked(B::RIGHT_SPIN)) Spin(90, "Right rotation angle = ");
    if (panel->WasClicked(B::CLOTHING)) ChangePants();
}

// Sets an absolute position, so repeated presses of the same button don't shift the model further.
void Customisation::MovePreview(const Vector3& position) {
    if (character) character->transform()->SetPosition(position);
}

void Customisation::ChangeCharacterHair() {
    MovePreview(kHeadCloseUp);
    BodyPartHelper* helper = GetBPF();
    // Leaves before the counter moves, so the counter and the visible hair stay in step.
    if (!helper) return;
    // The old style has to be hidden before the counter advances, because the counter is what
    // finds it. From style 6 of 6, style 6 is hidden, the counter wraps to 1 and style 1 is shown.
    ShowPart(helper->GetHair(m_iCurrentHairStyleNum), false);
    m_iCurrentHairStyleNum = NextFromOne(m_iCurrentHairStyleNum, m_iTotalHairStyleNumber);
    ShowPart(helper->GetHair(m_iCurrentHairStyleNum), true);
}

void Customisation::ChangeHairColour() {
    MovePreview(kHeadCloseUp);
    // Refilled on each press, so for the girl the built-in table replaces whatever hairColours
    // held.
    if (m_girlHairColours) hairColours.assign(kGirlHair.begin(), kGirlHair.end());
    // An empty table would leave no valid index for the lookup below.
    if (hairColours.empty()) return;
    // This index is zero-based, unlike the skin and eye counters: with the ten girl colours, 9 is
    // followed by 0.
    m_iCurrentHairColorNum =
        NextFromZero(m_iCurrentHairColorNum, static_cast<int>(hairColours.size()));
    if (BodyPartHelper* helper = GetBPF())
        helper->SetHair(hairColours[static_cast<std::size_t>(m_iCurrentHairColorNum)], -1);
}

void Customisation::ChangeSkinColour() {
    MovePreview(kHeadCloseUp);
    // The counter runs from 1 and the table from 0, hence the subtraction below. At 4 of 4 it
    // wraps to 1 and picks kSkin[0]; the next press gives 2 and kSkin[1].
    m_iCurrentSkinColorNum = NextFromOne(m_iCurrentSkinColorNum, m_iTotalSkinColorNum);
    if (BodyPartHelper* helper = GetBPF())
        helper->SetSkin(kSkin[static_cast<std::size_t>(m_iCurrentSkinColorNum - 1)]);
}

void Customisation::ChangeEyeColour() {
    MovePreview(kHeadCloseUp);
    // The counter advances even if the preview has no eye material to colour.
    m_iCurrentEyeColorNum = NextFromOne(m_iCurrentEyeColorNum, m_iTotalEyeColorNum);
    BodyPartHelper* helper = GetBPF();
    if (helper && helper->eyeMaterial)
        helper->eyeMaterial->SetColor(kEyes[static_cast<std::size_t>(m_iCurrentEyeColorNum - 1)]);
}

void Customisation::ChangeClothesColour() {
    MovePreview(kWholeBody);
    // One-based like the skin counter: after 5 comes 1, which reads kClothes[0].
    m_iCurrentClothColorNum = NextFromOne(m_iCurrentClothColorNum, m_iTotalClothColorNum);
    if (BodyPartHelper* helper = GetBPF())
        SetOnTrims(*helper, "_Layer0Tint",
                   kClothes[static_cast<std::size_t>(m_iCurrentClothColorNum - 1)]);
}

void Customisation::ChangeCharacterTrim() {
    MovePreview(kWholeBody);
    // With no textures the preview still moves to the whole-body view, but its pattern stays as it
    // is.
    if (m_tTrimTextures.empty()) return;
    // Zero-based, so the index can go straight to GetTexture. With three textures, 2 is followed
    // by 0.
    m_iCurrentTrimNum = NextFromZero(m_iCurrentTrimNum, static_cast<int>(m_tTrimTextures.size()));
    m_tCurrentTrimTexture = GetTexture(m_iCurrentTrimNum);
    if (BodyPartHelper* helper = GetBPF()) {
        for (const auto& trim : helper->TrimMaterials())
            if (trim) trim->SetTexture("_Layer2", m_tCurrentTrimTexture);
    }
}

void Customisation::ChangeTrimColour() {
    MovePreview(kWholeBody);
    // Changes only the tint of the pattern; the texture chosen by ChangeCharacterTrim stays in
    // place.
    m_iCurrentTrimColorNum = NextFromOne(m_iCurrentTrimColorNum, m_iTotalTrimColorNum);
    if (BodyPartHelper* helper = GetBPF())
        SetOnTrims(*helper, "_Layer2Tint",
                   kTrim[static_cast<std::size_t>(m_iCurrentTrimColorNum - 1)]);
}

void Customisation::ChangeBackpack() {
    MovePreview(kWholeBody);
    BodyPartHelper* helper = GetBPF();
    if (!helper) return;
    // Hide, advance, show, as for the hair. With the default total of 1 the counter stays at 1,
    // and the same bag is hidden and shown again.
    ShowPart(helper->GetBag(m_iCurrentBackpackNum), false);
    m_iCurrentBackpackNum = NextFromOne(m_iCurrentBackpackNum, m_iTotalBackpackNum);
    ShowPart(helper->GetBag(m_iCurrentBackpackNum), true);
}

void Customisation::ChangePants() {
    // Zero-based, with the count taken from BodyPartHelper's own list, so adding a body there
    // needs no change here.
    m_iBodyType =
        NextFromZero(m_iBodyType, static_cast<int>(BodyPartHelper::bodyObjects.size()));
    BodyPartHelper* helper = GetBPF();
    if (!helper) return;
    // Changing the body re-tints the trims with the stored clothes colour;
    // the colour on the preview is the one the player has picked, so it stays.
    const bool hadTrim = static_cast<bool>(helper->trimMaterial1);
    // Has to be read before SetPants, which overwrites the tint. The empty Color is a filler that
    // is not used when there was no trim material.
    const Color shown = hadTrim ? helper->trimMaterial1->GetColor("_Layer0Tint") : Color();
    helper->SetPants(m_iBodyType);
    if (hadTrim) SetOnTrims(*helper, "_Layer0Tint", shown);
}

// The angle is a step relative to the current pose, so four presses of one button make a full
// turn. m_rotationAngle keeps the last step, -90 or 90, and not the sum.
void Customisation::Spin(float angle, const char* logLabel) {
    m_rotationAngle = angle;
    if (character) character->transform()->Rotate({0, angle, 0}, engine::Space::Self);
    engine::Log::Info(logLabel + std::to_string(static_cast<int>(angle)));
}

// Drops the preview and brings back the body choice on "L1GUI". Global is not written, so the
// stored avatar remains as it was.
void Customisation::Cancel() {
    if (character) engine::Destroy(character.Get());
    SetEnabled(false);
    if (engine::GameObject* l1 = engine::GameObject::Find("L1GUI")) {
        if (auto* choice = l1->GetComponent<CharacterSelection>()) choice->SetEnabled(true);
    }
}

// Closes the screen and stores the result. Unlike Cancel it keeps the preview, since SetGlobals
// takes the colours from it.
void Customisation::ConfirmCharacter(const std::string& body) {
    SetEnabled(false);
    if (engine::GameObject* gui = engine::GameObject::Find("GUI")) {
        // Looked up by its type name, so this file doesn't depend on that class's header.
        if (engine::Component* splash = gui->GetComponent("TheGuideSplashScreen"))
            splash->SetEnabled(true);
    }
    Global::CurrentPlayerName = body;
    // Must come before the upload sequence is created, so that Global already holds the new look.
    SetGlobals();
    if (CapturedDataInput* client = instance.Get())
        client->StartSequence(client->SaveUserLevelToServer_NewJsonSchema());
}

// The four part numbers come from the counters and are stored even when there is no preview; the
// colours need one.
void Customisation::SetGlobals() {
    Global::userHairStyleNum = m_iCurrentHairStyleNum;
    Global::userTrimTextureNum = m_iCurrentTrimNum;
    Global::userBackPackNum = m_iCurrentBackpackNum;
    Global::userBodyType = m_iBodyType;
    // The colours are read back from the preview, so what is stored is what
    // the player saw; a part with no material keeps the stored colour.
    BodyPartHelper* helper = GetBPF();
    if (!helper) return;
    // The hair is looked up by the current style, so the colour comes from the style being shown.
    if (auto* hair = helper->GetHair(m_iCurrentHairStyleNum)) {
        if (auto* r = hair->GetComponent<engine::Renderer>(); r && r->material())
            Global::userHairColor = r->material()->color();
    }
    if (helper->bodyMaterial) Global::userSkinColor = helper->bodyMaterial->color();
    if (helper->eyeMaterial) Global::userEyeColor = helper->eyeMaterial->color();
    // One trim material can speak for the rest because SetOnTrims gives them the same tint.
    if (helper->trimMaterial1) {
        Global::userClothColor = helper->trimMaterial1->GetColor("_Layer0Tint");
        Global::userTrimColor = helper->trimMaterial1->GetColor("_Layer2Tint");
    }
}
