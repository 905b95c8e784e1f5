/*
 * Fills the interface objects of the seven levels with their exercise and screen components. A
 * table lists component class names by level; each name is added to its level's object, switched
 * off, and then given the textures and skins its type needs. The stage for the shield is built
 * first, directly below the same GUI object. Whatever is already there is left as it is, so
 * calling this again adds only what is missing.
 */
#include "content/scenes/exercises/ExerciseInterface.h"

#include <array>
#include <initializer_list>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiSkin.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "game/exercises/L7TakingHome.h"
#include "game/exercises/shield/DragDropShield.h"
#include "game/exercises/shield/L7ShieldAgaDepression2.h"
#include "game/exercises/shield/ShieldScreen.h"
#include "game/exercises/skillscreens/SkillScreens.h"

namespace {

using engine::GameObject;

// The initializer_list does not own its strings. It stays valid because kMembers is
// aggregate-initialised at namespace scope, which keeps the arrays behind the lists alive as long
// as the table. A LevelMembers built through a constructor would lose that.
struct LevelMembers {
    int level;
    std::initializer_list<const char*> members;
};

// By level, what the conversations (and the bag) switch on there.
const std::array<LevelMembers, 7> kMembers{{
    {1, {"ShieldAgaDepression", "DragDropShield", "DragAndDropWords"}},
    {2, {"L2ShieldAgaDepression", "FeelingDownScreen", "L2RelaxYourMuscles", "L2DragAndDropWords"}},
    {3,
     {"L3ShieldAgaDepression", "L3HowIFeelMiniGame", "L3StopIt", "L3StopItWithText", "L3TrashIt",
      "L3TurnItDown", "L3DragWordsHowIReact", "L3DragDropWords", "L3DragDropWords2", "L3DragDropWords3",
      "L3DragDropWords4", "L3DragDropWords5"}},
    {4, {"L4ShieldAgaDepression", "L4DragDropWords", "L4DragDropWords2", "L4EnterTexts"}},
    {5, {"L5ShieldAgaDepression", "L5DragDropWords", "L5DragDropWords2", "L5DragDropShield", "L5EnterTexts"}},
    {6,
     {"L6ShieldAgaDepression", "L6StopTrashTurnIt", "L6MatchingTextDragDrop", "L6SortItNegotiate",
      "KeyButtonScriptRAPA", "L6NegativeStatement", "L6AnalyseNegativeStatement"}},
    {7, {"L7ShieldAgaDepression", "L7ShieldAgaDepression2", "L7LessonsMatch", "L7TakingHome"}},
}};

// Level 3 gives "L3GUI". An existing object is reused, so this and MakeFollowUpInterface can share
// it whichever runs first.
GameObject& LevelInterface(GameObject& gui, int level) {
    const std::string name = "L" + std::to_string(level) + "GUI";
    if (engine::Transform* found = gui.transform()->Find(name)) return *found->gameObject();
    return *GameObject::Create(name, gui.transform());
}

// Each call makes a new skin, so members don't share one. An empty list still gives a skin, just
// without custom styles.
engine::GuiSkinPtr SkinWith(std::initializer_list<const char*> styles) {
    auto skin = engine::GuiSkin::Create();
    for (const char* style : styles) skin->AddCustomStyle(engine::GuiStyle(style));
    return skin;
}

// The looks of a shield piece: lit, unlit, and under a dragged phrase.
struct ShieldLooks {
    // The textures are made when a ShieldLooks is constructed. MakeExerciseInterface makes one for
    // the whole run through the table, so the shields share these three.
    engine::TexturePtr lit = engine::Texture::Create("ShieldPieceColour", 64, 64);
    engine::TexturePtr unlit = engine::Texture::Create("ShieldPieceGrey", 64, 64);
    engine::TexturePtr framed = engine::Texture::Create("ShieldPieceFrame", 64, 64);
};

// The checks are separate ifs and not an else chain, because a member can match more than one type
// and then needs the parts of each.
void Dress(engine::Component& member, const ShieldLooks& looks) {
    if (auto* shield = dynamic_cast<ShieldComponent*>(&member)) {
        shield->colourTexture = looks.lit;
        shield->greyScaleTexture = looks.unlit;
    }
    if (auto* drop = dynamic_cast<ShieldDropExercise*>(&member))
        drop->colourFrameTexture = looks.framed;
    if (auto* l5 = dynamic_cast<L5DragDropShield*>(&member)) l5->m_skin = SkinWith({});
    if (auto* l7 = dynamic_cast<L7ShieldAgaDepression2*>(&member)) {
        l7->m_skin = SkinWith({"Titles", "ShieldText"});
    }
    if (auto* down = dynamic_cast<FeelingDownScreen*>(&member)) down->m_skin = SkinWith({});
    // The six take-home pictures; the notebook knows each message by its picture's name.
    if (auto* home = dynamic_cast<L7TakingHome*>(&member)) {
        home->m_skin = SkinWith({});
        // The pictures are appended, so taketoday_1 lands at index 0 and taketoday_6 at index 5.
        // Dressing the same member twice would leave twelve.
        for (int k = 1; k <= 6; ++k)
            home->m_textures.push_back(engine::Texture::Create("taketoday_" + std::to_string(k), 180, 180));
    }
    if (auto* relax = dynamic_cast<L2RelaxYourMuscles*>(&member)) relax->m_skin = SkinWith({});
}

// Below "GUI", so that it is there in every scene of the run. The camera
// looks at the shield from far below the levels.
void MakeShieldStage(GameObject& gui) {
    // The camera stands for the whole stage: if it is there, nothing below is built again.
    if (gui.transform()->Find("ShieldCamera")) return;
    GameObject* camera = GameObject::Create("ShieldCamera", gui.transform());
    camera->transform()->SetPosition({0, -500, 0});
    camera->AddComponent<engine::Camera>()->SetEnabled(false);
    GameObject* plane = GameObject::Create("ShieldPlane", camera->transform());
    // This position is local, so the plane stays 0.9 before the camera wherever the camera is
    // moved.
    plane->transform()->SetLocalPosition({0, 0, 0.9f});
    plane->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    GameObject* light = GameObject::Create("Shield Light", camera->transform());
    light->AddComponent<engine::Light>()->SetEnabled(false);
    auto* backdrop =
        GameObject::Create("ShiledBG", gui.transform())->AddComponent<engine::OverlayTexture>();
    backdrop->SetTexture(engine::Texture::Create("ShieldBackdrop", 64, 64));
    backdrop->SetEnabled(false);
}

}  // namespace

void MakeExerciseInterface(GameObject& gui) {
    MakeShieldStage(gui);
    const ShieldLooks looks;
    for (const LevelMembers& row : kMembers) {
        GameObject& interface = LevelInterface(gui, row.level);
        for (const char* member : row.members) {
            // A member that is already there is neither switched off nor dressed again, so a
            // repeated call does not disturb an exercise in use.
            if (interface.GetComponent(member)) continue;
            engine::Component* added = interface.AddComponent(member);
            // A class name that yields no component is skipped silently, so a typing error in the
            // table shows up only as a missing screen.
            if (!added) continue;
            added->SetEnabled(false);
            Dress(*added, looks);
        }
    }
}
