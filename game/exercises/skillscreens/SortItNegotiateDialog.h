#pragma once
// The screen "SortItNegotiate": pictures of the steps of negotiating, each
// described while the pointer rests on it. The player stays where they are
// while it shows.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SortItNegotiateDialog : public engine::Component {
public:
    // Set in the template: one description per picture.
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<std::string> blincDescriptions;
    std::string defaultDescription;
    engine::Ref<engine::Text> description;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
