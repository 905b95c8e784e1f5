#pragma once
// The screen over the 3D shield against depression ("ShieldAgainstDepression"):
// the six skill names, the skill phrases the player may drag onto the shield,
// the coloured skill words the player may click, one description box and
// the Next button. The shield screens and the shield exercises drive it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ShieldMenu : public engine::Component {
public:
    using ShieldCallback = std::function<void(int)>;

    // The skill name labels, in skill order.
    std::vector<engine::Ref<engine::Text>> shieldText;
    // Slots for draggable phrases, each with a DragObject and a text child.
    std::vector<engine::Ref<engine::GameObject>> words;
    // Clickable skill words, each with a button and a ButtonCallback.
    std::vector<engine::Ref<engine::GameObject>> colouredWords;
    // One per phrase added, in the order of adding.
    std::vector<std::string> descriptions;
    engine::Ref<engine::GameObject> descriptionBox;
    engine::Ref<engine::GameObject> nextButton;
    // The coloured words answer clicks, and the owner drives Next.
    bool wordsClickable = false;
    bool nextClicked = false;
    ShieldCallback callback;

    void AddWord(const std::string& word, const std::string& description);
    void SetNames(const std::vector<bool>& shown);
    void SetDescription(const std::string& text);
    int GetDraggingIndex() const;
    bool IsDragging() const { return GetDraggingIndex() >= 0; }
    void DestroyDragged();
    bool IsFinished() const;
    void OnNextClicked() { nextClicked = true; }
    bool WasNextClicked();
    void OnWordClicked(const std::string& param);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
