#pragma once
// The matching screen "MatchGnats": six fixed texts and six draggable names,
// place i being the right place of name i. A name stays only where it
// belongs; the Next button shows once every name is locked on its place.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DragObject;

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class MatchGnatsScreen : public engine::Component {
public:
    // Set in the template; entry i of each list belongs with entry i of the others.
    std::vector<engine::Ref<engine::RectTransform>> snapPoints;
    std::vector<engine::Ref<DragObject>> dragAndDrops;
    std::vector<engine::Ref<engine::Text>> descriptions;
    engine::Ref<engine::GameObject> nextButton;
    float snapDistance = 900;  // squared: 30 units
    // Every name is locked (or the shortcut was used); never falls back.
    bool isFinished = false;
    bool overrideFinished = false;

    void SetText(const std::vector<std::string>& fixedTexts, const std::vector<std::string>& names);
    // The drop callback of every name.
    void SnapThing(engine::Transform& dropped);
    // The name's index, -1 for an element that is none of them.
    int IndexOf(const engine::Transform& item) const;

protected:
    void Start() override;
    void Update() override;
};
