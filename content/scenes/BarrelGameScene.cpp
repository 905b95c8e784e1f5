/*
 * Builds the barrel exercise below a given root: barrels with their words, a pair of speakers for
 * each row, the spots and camera the game uses, and the platforms. MakeBarrelGame places
 * everything relative to the layout's centre through Spot, and Speaker adds a voice, a body and a
 * line to such a spot. The BarrelGame component receives pointers to these objects while its own
 * object is switched off. Outlines, Gnats and Tavik each gain one entry per row, so the same index
 * means the same row in all three.
 */
#include "content/scenes/BarrelGameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "game/exercises/BarrelGame.h"
#include "game/exercises/PlayDialog.h"
#include "game/world/ObjectMovement.h"
#include "game/world/OutlineObject.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The place is given in the same coordinates as the parent's, not as an offset from it: callers
// pass the centre plus an offset even for children.
GameObject* Spot(const std::string& name, engine::Transform* parent, const Vector3& at) {
    GameObject* spot = GameObject::Create(name, parent);
    spot->transform()->SetPosition(at);
    return spot;
}

// A speaker of the game: its voice and its line, the speaker word first.
GameObject* Speaker(const std::string& name, engine::Transform* parent, const Vector3& at, const char* line) {
    // The name serves twice, as the object's name and as the dialog's GameID, so renaming a
    // speaker changes both.
    GameObject* speaker = Spot(name, parent, at);
    speaker->AddComponent<engine::AudioSource>();
    Spot("Body", speaker->transform(), at)->AddComponent<engine::SkinnedMeshRenderer>();
    auto* dialog = speaker->AddComponent<PlayDialog>();
    dialog->Dialog = line;
    dialog->GameID = name;
    return speaker;
}

}  // namespace

void MakeBarrelGame(GameObject& root, const BarrelGameLayout& layout) {
    const Vector3 c = layout.centre;
    // The player faces the barrels from the standing spot.
    Spot("[id]25002_barrelslook", root.transform(), c + Vector3(0, 0, 6));

    GameObject* barrels = Spot(layout.barrelsName, root.transform(), c);
    GameObject* object = Spot("BarrelGame", root.transform(), c);
    object->SetActive(false);
    auto* game = object->AddComponent<BarrelGame>();
    auto* volume = object->AddComponent<engine::BoxCollider>();
    volume->SetTrigger(true);
    volume->SetSize({6, 4, 6});
    engine::Transform* here = object->transform();
    Spot("PlayerPos", here, c + Vector3(0, 0, -2));
    game->LeftPos = Spot("GnatsLeaveLeft", here, c + Vector3(-25, 6, 10));
    game->RightPos = Spot("GnatsComeRight", here, c + Vector3(25, 6, 10));
    game->CenterPos = Spot("GnatsSpeak", here, c + Vector3(0, 3, 8));
    game->FlyFrom = Spot("GnatsWait", here, c + Vector3(30, 8, 12));
    game->camera = Spot("BarrelCamera", here, c + Vector3(0, 4, -6));
    game->camera->SetActive(false);

    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        const BarrelRow& row = layout.rows[i];
        const std::string n = std::to_string(i + 1);
        // Barrels stand 2.5 apart starting at -5, so x runs -5, -2.5, 0, 2.5, 5 and five rows are
        // centred; another count sits off centre. Names count from 1, the index from 0.
        GameObject* barrel = Spot("[mini]3_barrel" + n, barrels->transform(), c + Vector3(float(i) * 2.5f - 5.f, 0, 6));
        barrel->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1.6f, 1.2f});
        game->outlines.push_back(barrel->AddComponent<OutlineObject>());
        auto* word = Spot("Word", barrel->transform(), barrel->transform()->position() + Vector3(0, 1.2f, 0))
                         ->AddComponent<engine::ScreenText>();
        word->SetText(row.word);
        // The word hangs 1.2 above its barrel and starts hidden.
        word->SetEnabled(false);

        // Gnats start at the same place as the FlyFrom spot, and the Tavik speakers 30 below the
        // centre. Each gnat is tied to the barrel of its own row, so reordering the rows keeps the
        // pairs intact.
        GameObject* gnat = Speaker("BarrelGameGnat" + n, here, c + Vector3(30, 8, 12), row.gnat);
        gnat->GetComponent<PlayDialog>()->CorrectBarrel = barrel;
        game->Gnats.push_back(gnat);
        game->Tavik.push_back(Speaker("BarrelGameTavik" + n, here, c + Vector3(0, -30, 0), row.tavik));
    }
    for (int i = 0; i < layout.platforms; ++i) {
        // Platforms hang under the root, not under the game object, so switching that off does not
        // affect them. They are spaced 3 apart from -6 and sit 2 below the centre, the same amount
        // as their upward movement.
        GameObject* platform = Spot("BarrelPlatform" + std::to_string(i + 1), root.transform(),
                                    c + Vector3(float(i) * 3.f - 6.f, -2, 14));
        auto* rise = platform->AddComponent<ObjectMovement>();
        rise->bPosition = true;
        rise->m_vMovement = {0, 2, 0};
        game->Platforms.push_back(platform);
    }
    // Must stay last: once the object is on, the game can run, and by then its spots, lists and
    // correct barrels have to be set.
    object->SetActive(true);
}
