#include "content/scenes/AvatarModels.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/screens/BodyPartHelper.h"

namespace avatar_models {

namespace {

using engine::Color;
using MaterialPtr = std::shared_ptr<engine::Material>;

MaterialPtr Tinted(const std::string& name, const Color& main) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(main);
    return material;
}

// The layered trim material: plain clothes, no pattern yet.
MaterialPtr Trim(const std::string& name) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor("_Layer0Tint", Color::White());
    material->SetColor("_Layer2Tint", Color::White());
    return material;
}

void Mesh(engine::GameObject& root, const std::string& name, std::vector<MaterialPtr> materials,
          bool shown = true) {
    engine::GameObject* part = engine::GameObject::Create(name, root.transform());
    auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
    renderer->SetEnabled(shown);
}

// The model's own colours, before any look is put on it.
constexpr Color kTemplateSkin{0.8f, 0.65f, 0.55f, 1};
constexpr Color kTemplateHair{0.3f, 0.2f, 0.12f, 1};
constexpr Color kTemplateEyes{0.35f, 0.25f, 0.15f, 1};

}  // namespace

void BuildBodyModel(engine::GameObject& root, const std::string& characterName,
                    bool setBodyDataOnRefresh) {
    const std::string& n = characterName;
    Mesh(root, n + "_head",
         {Tinted(n + "_head", kTemplateSkin), Tinted(n + "_eyes", kTemplateEyes)});
    for (int i = 1; i <= kHairMeshes; ++i) {
        Mesh(root, n + "_hair_" + std::to_string(i),
             {Tinted(n + "_hair_" + std::to_string(i), kTemplateHair)}, i == 1);
    }
    Mesh(root, n + "_body_pants",
         {Tinted(n + "_face", kTemplateSkin), Tinted(n + "_body", kTemplateSkin),
          Tinted(n + "_arms", kTemplateSkin), Tinted(n + "_pants", Color::White())});
    for (const char* trim : {"Belt", "Cuffs", "Legs", "ShoulderPads"}) Mesh(root, trim, {Trim(trim)});
    const char* outer = n == "girl" ? "Dress" : "Top";
    Mesh(root, outer, {Trim(outer)});
    for (int i = 1; i <= kBags; ++i) {
        Mesh(root, n + "_bag_" + std::to_string(i), {Tinted(n + "_bag", Color::White())}, i == 1);
    }

    auto* helper = root.AddComponent<BodyPartHelper>();
    helper->characterName = n;
    helper->eyeMaterialNumber = kEyeMaterialNumber;
    helper->setBodyDataOnRefresh = setBodyDataOnRefresh;
}

namespace {

// The dressing screens' previews. A preview wakes before the body's name is
// chosen, so it keeps its own look instead of the stored one (which would
// hide it).
// The collider is what a tap on the body choice hits.
void BuildPreview(engine::GameObject& root, const std::string& characterName) {
    BuildBodyModel(root, characterName, false);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize({0.6f, 1.8f, 0.4f});
    box->SetCenter({0, 0.9f, 0});
}

const bool s_registered = [] {
    engine::Resources::RegisterTemplate(
        "Avatars/Boy", [](engine::GameObject& root) { BuildPreview(root, "boy"); });
    engine::Resources::RegisterTemplate(
        "Avatars/Girl", [](engine::GameObject& root) { BuildPreview(root, "girl"); });
    return true;
}();

}  // namespace

}  // namespace avatar_models
