// The screen over the shield against depression "UI/ShieldAgainstDepression"
// and the 3D shields it stands over: "Shields/ShieldAgainstDepression" with
// the six skill pieces and "Shields/L7ShieldAgainstDepression" with the
// seventh, HOPE. Each piece has a renderer and a collider the pointer ray
// can hit.

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/exercises/shield/ShieldMenu.h"
#include "game/exercises/shield/ShieldScreen.h"
#include "game/screens/ButtonCallback.h"
#include "game/screens/DragObject.h"

namespace {

using engine::RectTransform;

// The index is the order on screen: entry i takes place i in the ring of names and in the column
// of coloured words, so moving an entry moves its word in both. The ring stops at kShieldSkills,
// which leaves HOPE to the column.
constexpr std::array<const char*, 7> kSkillNames{"SORT IT", "SPOT IT", "SWAP IT", "SOLVE IT",
                                                 "DO IT",   "RELAX",   "HOPE"};
// Four phrases at most are dragged onto the shield at a time.
constexpr int kWordSlots = 4;

// Fills the lists of ShieldMenu while it builds the elements, so the order of creation is the
// order in which the menu finds them by index.
void BuildShieldScreen(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1024, 768});
    auto* menu = root.AddComponent<ShieldMenu>();
    // The names stand around the shield in the middle of the screen.
    for (int i = 0; i < kShieldSkills; ++i) {
        // 1.0472 radians is about 60 degrees. With sine for x and cosine for y the ring starts at
        // the top and runs clockwise: i = 0 lands at (0, 230), i = 1 at about (199, 115).
        const float angle = 1.0472f * static_cast<float>(i);
        RectTransform* label = ui::Panel(std::string("Name") + kSkillNames[i], rect, {140, 36},
                                         {230.f * std::sin(angle), 230.f * std::cos(angle)});
        menu->shieldText.emplace_back(ui::Label(label, {.text = kSkillNames[i], .fontSize = 20}));
    }
    for (int i = 0; i < kWordSlots; ++i) {
        // The slots stand 70 apart in a column at the left, at y = 200, 130, 60 and -10. Their
        // labels start without text.
        RectTransform* slot = ui::Panel("Word" + std::to_string(i + 1), rect, {300, 44},
                                        {-340, 200.f - 70.f * i});
        slot->gameObject()->AddComponent<engine::Image>();
        slot->gameObject()->AddComponent<DragObject>();
        ui::Label(ui::Panel("Text", slot, {290, 40}));
        menu->words.emplace_back(slot->gameObject());
    }
    for (std::size_t i = 0; i < kSkillNames.size(); ++i) {
        // Steps of 60 for words 40 high: the column runs from y = 240 down to -120 and keeps a gap
        // of 20 between words.
        RectTransform* word = ui::Panel(std::string("Coloured") + kSkillNames[i], rect, {140, 40},
                                        {380, 240.f - 60.f * static_cast<float>(i)});
        ui::Button(word);
        word->gameObject()->AddComponent<ButtonCallback>();
        ui::Label(ui::Panel("Text", word, {130, 36}), {.text = kSkillNames[i]});
        menu->colouredWords.emplace_back(word->gameObject());
    }
    RectTransform* box = ui::Panel("DescriptionBox", rect, {600, 120}, {0, -280});
    // The box is there to be read, so its picture lets the pointer through.
    box->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
    ui::Label(ui::Panel("Text", box, {580, 110}));
    menu->descriptionBox = box->gameObject();
    // The button raises both Next flags: the screens read one or the other.
    engine::GameObject* next = ui::NextButton(root, {420, -330});
    // The click handler holds a Ref and tests it, so a click after the menu is gone does nothing.
    engine::Ref<ShieldMenu> flag(menu);
    next->GetComponent<engine::Button>()->onClick.AddListener(*menu, [flag] {
        if (flag) flag->OnNextClicked();
    });
    menu->nextButton = next;
}

// Places piece i on a circle of radius 0.1, by the same angle rule as the names, so a skill piece
// and its label lie in the same direction. `name` names both the object and its material.
void AddPiece(engine::GameObject& shield, const char* name, int i) {
    engine::GameObject* piece = engine::GameObject::Create(name, shield.transform());
    const float angle = 1.0472f * static_cast<float>(i);
    piece->transform()->SetLocalPosition({0.1f * std::sin(angle), 0.1f * std::cos(angle), 0});
    // A material of its own for each piece: a change to one piece's material leaves the others as
    // they are.
    piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>(std::string(name)));
    piece->AddComponent<engine::BoxCollider>()->SetSize({0.08f, 0.08f, 0.02f});
}

void BuildShield(engine::GameObject& root, bool withHope) {
    for (int i = 0; i < kShieldSkills; ++i) AddPiece(root, kShieldPieceNames[i], i);
    if (withHope) AddPiece(root, kHopePieceName, 6);
}

// Registration happens while this variable is initialised, so no other code has to call it. The
// templates exist only if this object file is linked into the program.
const bool s_registered = [] {
    engine::Resources::RegisterTemplate("UI/ShieldAgainstDepression", BuildShieldScreen);
    engine::Resources::RegisterTemplate("Shields/ShieldAgainstDepression",
                                        [](engine::GameObject& root) { BuildShield(root, false); });
    engine::Resources::RegisterTemplate("Shields/L7ShieldAgainstDepression",
                                        [](engine::GameObject& root) { BuildShield(root, true); });
    return true;
}();

}  // namespace
