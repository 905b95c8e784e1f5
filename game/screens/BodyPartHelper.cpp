/*
 * Dresses a body model from the look held in Global. RefreshVariables runs on waking and on
 * enabling: it picks the body mesh and looks up the materials that the colour setters write to
 * later. SetCharacterUsingBodyData then pushes the colours and trim texture of a BodyData snapshot
 * into those cached materials, so it relies on an earlier refresh. A part or material that is not
 * found is skipped, and the rest of the model is still dressed.
 */
#include "game/screens/BodyPartHelper.h"

#include <cctype>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/screens/BoyCustomisation.h"
#include "game/screens/GirlCustomisation.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(BodyPartHelper);

namespace {

using MaterialPtr = BodyPartHelper::MaterialPtr;

engine::Renderer* RendererOf(engine::GameObject* part) {
    return part ? part->GetComponent<engine::Renderer>() : nullptr;
}

void Show(engine::GameObject* part, bool shown) {
    if (engine::Renderer* r = RendererOf(part)) r->SetEnabled(shown);
}

MaterialPtr FirstMaterial(engine::GameObject* part) {
    engine::Renderer* r = RendererOf(part);
    return r ? r->material() : nullptr;
}

void SetColour(const MaterialPtr& material, const std::string& property,
               const engine::Color& colour) {
    if (material) material->SetColor(property, colour);
}

std::string Lower(std::string text) {
    // tolower accepts only values in the unsigned char range, so a char that may be negative is
    // converted first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

BodyData::BodyData() {
    SetDataToGlobal();
    Customisation* table = nullptr;
    if (engine::GameObject* gui = engine::GameObject::Find("GUI")) {
        if (Global::CurrentPlayerName == "Girl") table = gui->GetComponent<GirlCustomisation>();
        if (Global::CurrentPlayerName == "Boy") table = gui->GetComponent<BoyCustomisation>();
    }
    // The trim number has a meaning only in the table of the current body. With no GUI object, no
    // matching component or another player name, trimTexture stays empty.
    if (table) trimTexture = table->GetTexture(Global::userTrimTextureNum);
}

void BodyData::SetDataToGlobal() {
    hairColour = Global::userHairColor;
    skinColour = Global::userSkinColor;
    clothColour = Global::userClothColor;
    eyeColour = Global::userEyeColor;
    trimColour = Global::userTrimColor;
    hairStyle = Global::userHairStyleNum;
    backPackNumber = Global::userBackPackNum;
    bodyType = Global::userBodyType;
}

void BodyPartHelper::Awake() { RefreshVariables(); }

void BodyPartHelper::OnEnable() { RefreshVariables(); }

engine::GameObject* BodyPartHelper::Part(const std::string& name) const {
    engine::Transform* child = transform()->Find(name);
    // Find also walks paths; a model's parts are its direct children only.
    return child && child->parent() == transform() ? child->gameObject() : nullptr;
}

void BodyPartHelper::RefreshVariables() {
    // This goes first because it sets the body mesh and the body and trim materials, which the
    // optional dressing at the end writes to.
    SetPants(Global::userBodyType);
    head = Part(characterName + "_head");
    engine::Renderer* headRenderer = RendererOf(head.Get());
    // The slot is checked before indexing, as models may carry fewer materials. If it does not
    // fit, the message is logged and eyeMaterial keeps what it held before.
    if (headRenderer && eyeMaterialNumber >= 0 &&
        eyeMaterialNumber < headRenderer->materialCount()) {
        eyeMaterial = headRenderer->materials()[static_cast<std::size_t>(eyeMaterialNumber)];
    } else {
        engine::Log::Error("No renderer on the body.");
    }
    if (setBodyDataOnRefresh) SetCharacterUsingBodyData();
}

// Shows the mesh of one body type, hides the others and gathers the materials that go with it.
// With the single entry in bodyObjects, a bodyType of 3 is out of range, so shownType becomes 0
// and the "_body_pants" mesh is shown.
void BodyPartHelper::SetPants(int bodyType) {
    const int count = static_cast<int>(bodyObjects.size());
    int shownType = bodyType;
    if (bodyType < 0 || bodyType >= count) {
        // A stored record may carry any number; the stored value is left for
        // the record, the model wears the first body.
        engine::Log::Warning("<BODY_Warning>: body type " + std::to_string(bodyType) +
                             " has no model; showing body type 0");
        shownType = 0;
    } else {
        Global::userBodyType = bodyType;
    }
    for (int i = 0; i < count; ++i) {
        Show(Part(characterName + bodyObjects[static_cast<std::size_t>(i)]), i == shownType);
    }
    // The body reference must change before GetMaterial is called, since that searches the
    // renderer of body and would otherwise look at the previous mesh.
    body = Part(characterName + bodyObjects[static_cast<std::size_t>(shownType)]);
    bodyMaterial = GetMaterial(nullptr, "_face");

    trimMaterial1 = FirstMaterial(Part("Belt"));
    trimMaterial2 = FirstMaterial(Part("Cuffs"));
    trimMaterial3 = FirstMaterial(Part("Legs"));
    trimMaterial4 = FirstMaterial(Part("ShoulderPads"));
    trimMaterial5 = FirstMaterial(Part(characterName == "girl" ? "Dress" : "Top"));
    // The clothes colour is applied here straight from Global, so the trims carry it even when no
    // full dressing follows.
    for (const MaterialPtr& trim : TrimMaterials()) SetColour(trim, "_Layer0Tint", Global::userClothColor);
}

std::array<MaterialPtr, 5> BodyPartHelper::TrimMaterials() const {
    return {trimMaterial1, trimMaterial2, trimMaterial3, trimMaterial4, trimMaterial5};
}

void BodyPartHelper::SetCharacterUsingBodyData() { SetCharacterUsingBodyData(BodyData()); }

void BodyPartHelper::SetCharacterUsingBodyData(const BodyData& data) {
    SetHair(data.hairColour, data.hairStyle);
    SetSkin(data.skinColour);
    SetColour(bodyMaterial, "_Color", data.skinColour);
    SetColour(eyeMaterial, "_Color", data.eyeColour);
    for (const MaterialPtr& trim : TrimMaterials()) {
        SetColour(trim, "_Layer0Tint", data.clothColour);
        SetColour(trim, "_Layer2Tint", data.trimColour);
        if (trim) trim->SetTexture("_Layer2", data.trimTexture);
    }
    // The backpack and body type of the snapshot are not applied here: the
    // body type came with the last refresh, and every look wears bag 1.
    Show(GetBag(1), true);
    // Global holds "Boy" or "Girl" while characterName is lower case, hence the conversion: "Girl"
    // is compared as "girl". A model of the body that was not chosen deactivates itself here.
    if (Lower(Global::CurrentPlayerName) != characterName) gameObject()->SetActive(false);
}

template <class F>
void BodyPartHelper::ForEachHair(F&& visit) const {
    // The first missing number ends the walk: with hair 1, 2 and 4 on the model, hair 4 is not
    // visited.
    for (int i = 1;; ++i) {
        engine::GameObject* hair = GetHair(i);
        if (!hair) return;
        visit(i, *hair);
    }
}

// The colour goes to the hidden hair meshes too, so a later change of style needs no recolouring.
// A style of -1 leaves visibility as it is, while a number without a mesh hides them all.
void BodyPartHelper::SetHair(const engine::Color& colour, int style) {
    ForEachHair([&](int i, engine::GameObject& hair) {
        SetColour(FirstMaterial(&hair), "_Color", colour);
        if (style != -1) Show(&hair, i == style);
    });
}

void BodyPartHelper::SetHairStyle(int style) {
    // Here -1 stands for the style held in Global, unlike in SetHair, where it means no change. If
    // Global holds -1 as well, nothing changes.
    if (style == -1) style = Global::userHairStyleNum;
    if (style == -1) return;
    ForEachHair([&](int i, engine::GameObject& hair) { Show(&hair, i == style); });
}

void BodyPartHelper::SetSkin(const engine::Color& colour) {
    for (const char* suffix : {"_face", "_body", "_arms"}) {
        // A suffix that matches no material yields null, which SetColour ignores, so a body mesh
        // may lack some of the three.
        SetColour(GetMaterial(nullptr, suffix), "_Color", colour);
    }
    SetColour(bodyMaterial, "_Color", colour);
}

engine::GameObject* BodyPartHelper::GetHair(int style) const {
    return Part(characterName + "_hair_" + std::to_string(style));
}

engine::GameObject* BodyPartHelper::GetBag(int number) const {
    return Part(characterName + "_bag_" + std::to_string(number));
}

MaterialPtr BodyPartHelper::GetMaterial(engine::Transform* /*unused*/,
                                        const std::string& suffix) const {
    engine::Renderer* r = RendererOf(body.Get());
    if (!r) return nullptr;
    const std::string wanted = characterName + suffix;
    for (const MaterialPtr& material : r->materials()) {
        // The name only has to contain the wanted text, so a material called "boy_face (Instance)"
        // is found for "boy_face". The first match in the renderer's order wins.
        if (material && material->name().find(wanted) != std::string::npos) return material;
    }
    return nullptr;
}
