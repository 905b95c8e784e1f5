#pragma once
// Level 6's temple at the far end of the bridge: the shooting game inside it
// (the floor trigger where the player takes a stand, the four gnats at their
// bases), the chest it opens with the gem inside, the gates it opens on the
// way out, and the eagle's waiting place beyond them.

namespace engine {
class GameObject;
}

// Moves the gem "Gem6" into the chest and the eagle's "EagleEndPos" out of
// the gates, so the scene makes them first.
void MakeBuildingGnats(engine::GameObject& root);
