#include "content/scenes/level4/Steps.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/core/Types.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/exercises/L4StepsMiniGame.h"
#include "game/exercises/L4Tavik.h"
#include "game/levels/GetGem.h"
#include "game/world/ObjectMovement.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Everything stands around the game's own point, relative to where the
// game is built; the gem can be clicked from two units to its left.
constexpr Vector3 kGame{14, 0, 2};
constexpr Vector3 kGem{14, 1, 6};
// Head height over the ledge, one unit above the player's feet.
constexpr Vector3 kTalkingPoint{12, 1, 4};
constexpr Vector3 kTavikRest{13, 1.5f, 5};
constexpr std::array<Vector3, 4> kTavikStart{{{18, 4, 9}, {18, 4, 10}, {18, 4, 11}, {18, 4, 12}}};
constexpr std::array<Vector3, 4> kTavikWait{{{10, 0.8f, -1}, {11.5f, 0.8f, -1}, {13, 0.8f, -1}, {14.5f, 0.8f, -1}}};
constexpr const char* kLetters[] = {"STexture", "TTexture", "ETexture", "PTexture", "LastSTexture"};

GameObject* Place(const std::string& name, Vector3 at, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(at);
    return object;
}

std::shared_ptr<engine::Material> Stone(const std::string& name) {
    return std::make_shared<engine::Material>(name);
}

engine::TexturePtr PointerHand() { return engine::Texture::Create("PointerHand", 32, 32); }
engine::TexturePtr PointerArrow() { return engine::Texture::Create("PointerArrow", 32, 32); }

// The level's gem, which the road has already put down, is the one in
// the rock.
GameObject* MakeGem(Vector3 at) {
    GameObject* gem = GameObject::Find("Gem4");
    if (gem) {
        gem->transform()->SetPosition(at + kGem);
    } else {
        gem = Place("Gem4", at + kGem);
    }
    if (!gem->GetComponent<engine::SphereCollider>())
        gem->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* glow = gem->GetComponent<engine::MeshRenderer>();
    if (!glow) glow = gem->AddComponent<engine::MeshRenderer>();
    glow->SetMaterial(Stone("Gem4Glow"));
    // Freed from the rock, it rises a little before it can be taken.
    auto* rise = gem->AddComponent<ObjectMovement>();
    rise->bPosition = true;
    rise->m_vMovement = {0, 0.5f, 0};
    rise->SetEnabled(false);
    auto* take = gem->GetComponent<GetGem>();
    if (!take) take = gem->AddComponent<GetGem>();
    take->MouseOverTexture = PointerHand();
    take->MouseOriTexture = PointerArrow();
    take->SetEnabled(false);
    Place("Gem4Rock", at + kGem)->AddComponent<engine::MeshRenderer>()->SetMaterial(Stone("CliffRock"));
    return gem;
}

// The Taviks carry their step in the left hand of the player's body.
void AddHands() {
    for (const char* body : {"Boy", "Girl"}) {
        GameObject* owner = GameObject::Find(body);
        if (!owner) continue;
        const std::string hand = std::string(body == std::string("Boy") ? "boy" : "girl") + " L Hand";
        if (!owner->transform()->Find(hand)) {
            GameObject* left = GameObject::Create(hand, owner->transform());
            left->transform()->SetLocalPosition({-0.35f, 1.f, 0.2f});
        }
    }
}

}  // namespace

void MakeSteps(GameObject& root, Vector3 at) {
    engine::Transform* level = root.transform();
    Place("_[id]34035_stepshope", at + Vector3(13, 2.5f, 3), level);
    Place("_[id]24003_stepsview", at + Vector3(11, 3, -3), level);
    Place("_[id]24003.Target", at + kGem, level);
    // Where Hope looks from as she tells of the steps, and where the first
    // Tavik waits if her talk is handed back.
    Place("_[id]34041_stepslook", at + Vector3(12, 3, 3), level);
    Place("_[id]34042_tavikback", at + kTavikStart[0], level);

    // The letters stand in a row over the rock, unlit until their step;
    // the Taviks hover at four of them.
    float x = 12;
    for (const char* name : kLetters) {
        auto* letter = Place(name, at + Vector3(x, 3.5f, 7))->AddComponent<engine::MeshRenderer>();
        letter->SetMaterial(Stone(std::string(name) + "Glow"));
        letter->SetEnabled(false);
        x += 1;
    }

    GameObject* object = Place("Steps minigame", at + kGame);
    object->SetActive(false);
    auto* game = object->AddComponent<L4StepsMiniGame>();
    game->m_Gem = MakeGem(at);
    for (std::size_t i = 0; i < kTavikStart.size(); ++i) {
        GameObject* tavik = Place("Tavik" + std::to_string(i + 1), at + kTavikStart[i]);
        tavik->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        auto* step = tavik->AddComponent<L4Tavik>();
        step->MouseOverTexture = PointerHand();
        step->MouseOriTexture = PointerArrow();
        game->m_Taviks.emplace_back(tavik);
        game->m_TaviksWaitPos.emplace_back(Place("TavikWait" + std::to_string(i + 1), at + kTavikWait[i]));
    }
    game->m_PlayerMoveTo = Place("StepsTalkingPoint", at + kTalkingPoint);
    game->m_TavikMoveTo = Place("StepsTavikRest", at + kTavikRest);
    AddHands();
    object->SetActive(true);
}
