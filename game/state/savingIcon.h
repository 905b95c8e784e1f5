#pragma once
// The spinning icon "loadingIcon" shown while a progress save runs
// (Global::toggleGUI). It turns one degree a frame, whatever the frame rate.

#include "engine/core/Component.h"
#include "engine/core/Texture.h"

class savingIcon : public engine::Component {
public:
    engine::TexturePtr saveShieldIcon;

protected:
    void Start() override;
    void Update() override;
};
