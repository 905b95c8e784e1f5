#pragma once
// Clears away copies of same-named objects that pile up when scenes follow
// each other (a canvas, a music player). In the sixth frame of its life it
// destroys every active root object whose name a later active root object
// also has, so the last of each name stays. Children are never looked at:
// many objects share names such as "Text" or "Image".

#include "engine/core/Component.h"

class RemoveDuplicateObjects : public engine::Component {
public:
    int frameCount = 0;
    static constexpr int FRAMES_REQUIRED = 5;

    void removeTheObjects();

protected:
    void Update() override;
};
