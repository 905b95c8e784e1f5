#pragma once
// Clears away the second copies of keep-first objects that a scene brings
// along when it is loaded after another (a dialogue canvas, a music player).
// In the sixth frame of its life it destroys every active root object whose
// name a later active root object also has, so the last of each name stays.
// Children are never looked at: many objects share names such as "Text".

#include "engine/core/Component.h"

class RemoveDuplicateObjects : public engine::Component {
public:
    int frameCount = 0;
    static constexpr int FRAMES_REQUIRED = 5;

    void removeTheObjects();

protected:
    void Update() override;
};
