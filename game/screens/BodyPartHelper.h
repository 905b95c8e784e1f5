#pragma once
// Puts an avatar look on a body model ("Boy", "Girl" and the customisation
// previews). The model's parts are its direct children, found by name:
//   <characterName>_head            head mesh; material eyeMaterialNumber is the eye
//   <characterName>_hair_1, _2, ... hair meshes, numbered without gaps
//   <characterName>_body_pants      body mesh of body type 0 (see bodyObjects);
//                                   its materials *_face, *_body, *_arms take the skin
//   Belt, Cuffs, Legs, ShoulderPads, and Dress (girl) or Top (boy)
//                                   trim meshes; their first material is layered:
//                                   "_Layer0Tint" clothes, "_Layer2" pattern,
//                                   "_Layer2Tint" pattern colour
//   <characterName>_bag_1, _2, ...  backpack meshes
// A part is shown or hidden through its renderer.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "game/state/Links.h"

namespace engine {
class Material;
}

// A snapshot of the look held in Global. Made empty-handed it copies
// Global's fields and resolves the trim texture number through the
// customisation component of the body on "GUI".
struct BodyData {
    BodyData();
    // Copies Global's look into this snapshot (the name reads the other way
    // round, but this is the direction it has always worked in).
    void SetDataToGlobal();

    int hairStyle = 1;
    engine::Color hairColour = engine::Color::White();
    engine::Color skinColour = engine::Color::White();
    engine::Color clothColour = engine::Color::White();
    engine::Color eyeColour = engine::Color::White();
    engine::Color trimColour = engine::Color::White();
    int backPackNumber = 0;
    int bodyType = 0;
    engine::TexturePtr trimTexture;
};

class BodyPartHelper : public engine::Component, public BodyPartHelperLink {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;

    // The name suffixes of the body meshes, one per body type.
    static inline const std::vector<std::string> bodyObjects{"_body_pants"};

    std::string characterName;  // "boy" or "girl"
    int eyeMaterialNumber = 0;
    bool setBodyDataOnRefresh = false;

    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::GameObject> body;
    MaterialPtr bodyMaterial;
    MaterialPtr eyeMaterial;
    MaterialPtr trimMaterial1, trimMaterial2, trimMaterial3, trimMaterial4, trimMaterial5;

    void RefreshVariables();
    void SetPants(int bodyType);
    // With no data, a snapshot of the look held in Global.
    void SetCharacterUsingBodyData() override;
    void SetCharacterUsingBodyData(const BodyData& data);
    void SetHair(const engine::Color& colour, int style);
    void SetHairStyle(int style);
    void SetSkin(const engine::Color& colour);
    engine::GameObject* GetHair(int style) const;
    engine::GameObject* GetBag(int number) const;
    MaterialPtr GetMaterial(engine::Transform* unused, const std::string& suffix) const;

    // The five trim materials in order (entries may be empty).
    std::array<MaterialPtr, 5> TrimMaterials() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::GameObject* Part(const std::string& name) const;
    // Walks the hair meshes from 1 up to the first missing number.
    template <class F>
    void ForEachHair(F&& visit) const;
};
