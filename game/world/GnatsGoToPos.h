#pragma once
// Draws one gnat to a point, for scripts that gather gnats; it stays on the
// point once there.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GnatsGoToPos : public engine::Component {
public:
    engine::Ref<engine::GameObject> TargetPos;
    // Within 0.1 of the point once; never cleared.
    bool m_bFinishedMoving = false;

protected:
    void Update() override;
};
