/*
 * Runs the choice between the two bodies. Enabling it shows the background and spawns both preview
 * models; a click on one of them removes the two and opens the matching dressing screen with its
 * button panel. The chosen name is left in Global, where BodyData and BodyPartHelper read it.
 */
#include "game/screens/CharacterSelection.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/AvatarPreview.h"
#include "game/screens/BoyCustomisation.h"
#include "game/screens/CharacterCreation.h"
#include "game/screens/GirlCustomisation.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(CharacterSelection);

namespace {

// The choice's models sit on the layer its camera renders.
constexpr int kPreviewLayer = 5;

engine::GameObject* Preview(const std::string& templatePath, const engine::Vector3& at) {
    engine::GameObject* preview = screens::SpawnPreview(templatePath, at);
    if (preview) preview->SetLayer(kPreviewLayer);
    return preview;
}

}  // namespace

void CharacterSelection::OnEnable() {
    m_gBackground = engine::GameObject::Find("CharacterCustomiseBackground");
    if (m_gBackground) {
        if (auto* picture = m_gBackground->GetComponent<engine::Image>()) picture->SetEnabled(true);
    }
    m_gBoyObject = Preview(m_boyObjectPrf, kBoyAt);
    m_gGirlObject = Preview(m_girlObjectPrf, kGirlAt);
}

void CharacterSelection::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const std::string hit = Global::GetMousePosToObj();
    // Instantiated objects carry "(Clone)" after the template's name, so these texts must follow
    // the templates if those are renamed. A click on anything else leaves the choice open.
    if (hit == "Boy(Clone)") Choose("Boy");
    if (hit == "Girl(Clone)") Choose("Girl");
}

void CharacterSelection::Choose(const std::string& body) {
    // Disabling stops Update, so a further click cannot choose again while the dressing screen is
    // open.
    SetEnabled(false);
    if (m_gBoyObject) engine::Destroy(m_gBoyObject.Get());
    if (m_gGirlObject) engine::Destroy(m_gGirlObject.Get());
    characterCreation = OpenCustomisation(body);
}

CharacterCreation* CharacterSelection::OpenCustomisation(const std::string& body) {
    Customisation* screen = nullptr;
    if (engine::GameObject* gui = engine::GameObject::Find("GUI")) {
        if (body == "Girl") {
            screen = gui->GetComponent<GirlCustomisation>();
        } else {
            // A name other than "Girl" lands here, so the boy's screen is the default.
            screen = gui->GetComponent<BoyCustomisation>();
        }
    }
    if (screen) screen->SetEnabled(true);
    CharacterCreation* panel = nullptr;
    if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get()) {
        if (engine::GameObject* shown = canvas->ShowPrefab("CharacterCreation"))
            panel = shown->GetComponent<CharacterCreation>();
    }
    // The link is written even when no panel was found, so the screen does not keep a panel from
    // an earlier visit.
    if (screen) screen->creationScreen = panel;
    Global::CurrentPlayerName = body;
    return panel;
}
