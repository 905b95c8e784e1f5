// The full-screen white flash that the level transitions open.

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/world/Whiteout.h"

namespace {

// Clear until its owner starts the fade; it never catches the pointer.
void BuildWhiteout(engine::GameObject& root) {
    ui::Stretch(engine::RectTransform::Of(&root));
    auto* white = root.AddComponent<engine::Image>();
    white->SetColor(engine::Color(1, 1, 1, 0));
    white->SetRaycastTarget(false);
    root.AddComponent<Whiteout>();
}

const bool s_registered = [] {
    engine::Resources::RegisterTemplate("UI/Whiteout", BuildWhiteout);
    return true;
}();

}  // namespace
