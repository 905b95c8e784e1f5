#pragma once
// Components that do nothing, so that a frame's cost is the engine's own.
// Their steps are defined out of line, in their own file, so that the bare
// loop cannot inline or guess them: every call stays a virtual call, as in
// the engine.

#include "engine/core/Component.h"

namespace bench {

// The steps the engine calls every frame, reachable by the bare loop.
class Steps : public engine::Component {
public:
    using engine::Component::FixedUpdate;
    using engine::Component::LateUpdate;
    using engine::Component::OnGUI;
    using engine::Component::Update;
};

class IdleComponent : public Steps {
protected:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
};

}  // namespace bench
