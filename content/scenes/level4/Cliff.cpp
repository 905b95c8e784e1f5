#include "content/scenes/level4/Cliff.h"

#include <memory>
#include <string>

#include "content/scenes/ScenePieces.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/world/LadderInteraction.h"
#include "game/world/LadderTrigger.h"

namespace level4 {

namespace {

using engine::GameObject;
using engine::Vector3;
using scene_pieces::Marker;
using scene_pieces::Place;

// The feet stand in a line along the cliff; a ladder across lands this far
// aside, and the next foot is back on the line.
constexpr float kFootZ = 4.f;
constexpr float kAcross = 3.f;
// The ledges' and the plateau's extent along z.
constexpr float kLedgeNear = -2.f, kLedgeFar = 10.f;
constexpr float kTopNear = -12.f, kTopFar = 16.f;
constexpr float kTopRun = 32.f;

struct Ladder {
    const char* foot;
    bool across;
    // Hope's place beside the foot and where she looks from during her
    // talk there, when the foot sends her down.
    const char* hope = nullptr;
    const char* headTo = nullptr;
};

constexpr Ladder kCliff[kLadders] = {
    {"LadderTrigger1Up", false, "34021", "34022"},
    {"LadderTrigger2Up", false},
    {"LadderTrigger3Up", false, "34023", "34024"},
    {"LadderTrigger4Move", true, "34065", "34067"},
    {"LadderTrigger5Move", true, "34066", "34068"},
    {"LadderTrigger6Up", false, "34027", "34028"},
    {"LadderTrigger7Up", false},
    {"LadderTrigger8Up", false, "34030", "34031"},
    {"LadderTrigger9Move", true, "34070", "34071"},
};

float WallAt(int ladder) { return kFirstWall + kRun * float(ladder); }

// A ledge is solid rock from the ground up, so that its side is the wall
// the ladder below it leans on.
void Ledge(GameObject& root, const std::string& name, float fromX, float run, float height,
           float nearZ, float farZ) {
    GameObject* rock = Place(name, {fromX + run * 0.5f, height * 0.5f, (nearZ + farZ) * 0.5f},
                             root.transform());
    rock->AddComponent<engine::BoxCollider>()->SetSize({run, height, farZ - nearZ});
    rock->AddComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>("CliffRock"));
}

void MakeLadder(GameObject& root, int index, const Ladder& ladder) {
    const float wall = WallAt(index);
    const float base = kRise * float(index);
    const float top = base + kRise;
    // The ladder's middle is halfway up the wall; its rendered length is the
    // wall's height, so the climb ends half a unit under the lip.
    GameObject* object = Place("Ladder" + std::to_string(index + 1),
                               {wall - 0.1f, base + kRise * 0.5f, kFootZ}, root.transform());
    object->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
        engine::Bounds({0, 0, 0}, {0.2f, kRise, 1.f}));
    auto* climb = object->AddComponent<LadderInteraction>();

    // The player hangs half a unit before the foot, against the wall.
    GameObject* foot = Place(ladder.foot, {wall - 0.8f, base + 0.5f, kFootZ}, object->transform());
    auto* volume = foot->AddComponent<engine::BoxCollider>();
    volume->SetSize({2.f, 1.f, 3.f});
    volume->SetTrigger(true);
    auto* mount = foot->AddComponent<LadderTrigger>();
    mount->MouseOverTexture = engine::Texture::Create("PointerHand", 32, 32);
    mount->MouseOriTexture = engine::Texture::Create("PointerArrow", 32, 32);
    climb->Trigger = foot;

    // A ladder across ends at a landing pad to its side; the player is put
    // at the pad's middle, standing on the ledge.
    const std::string number = std::to_string(index + 1);
    if (ladder.across) {
        GameObject* pad =
            Place("LadderEnd" + number + "Move", {wall + 1.5f, top, kFootZ + kAcross}, root.transform());
        auto* landing = pad->AddComponent<engine::BoxCollider>();
        landing->SetSize({1.5f, 0.1f, 1.5f});
        landing->SetCenter({0, 0.05f, 0});
        landing->SetTrigger(true);
        climb->EndPos = pad;
    } else {
        climb->EndPos = Place("LadderEnd" + number, {wall + 1.5f, top, kFootZ}, root.transform());
    }

    if (ladder.hope) {
        Marker(root, ladder.hope, "ladderhope", {wall - 2.f, base + 2.5f, kFootZ + 2.f});
        Marker(root, ladder.headTo, "ladderlook", {wall - 4.f, base + 2.f, kFootZ});
    }
}

const bool s_registered = [] {
    engine::AudioClip::Register("AudioSounds/Sounds/sfx-ladder", 1.2f);
    return true;
}();

}  // namespace

void MakeCliff(GameObject& root) {
    for (int i = 1; i < kLadders; ++i)
        Ledge(root, "CliffLedge" + std::to_string(i), WallAt(i - 1), kRun, kRise * float(i), kLedgeNear,
              kLedgeFar);
    Ledge(root, "Clifftop", kClifftop.x, kTopRun, kClifftop.y, kTopNear, kTopFar);
    for (int i = 0; i < kLadders; ++i) MakeLadder(root, i, kCliff[i]);
}

}  // namespace level4
