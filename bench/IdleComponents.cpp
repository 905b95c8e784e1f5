/*
 * Empty step bodies, so that stepping an IdleComponent costs only the calls.
 */
#include "bench/IdleComponents.h"

namespace bench {

void IdleComponent::FixedUpdate() {}
void IdleComponent::Update() {}
void IdleComponent::LateUpdate() {}
void IdleComponent::OnGUI() {}

}  // namespace bench
