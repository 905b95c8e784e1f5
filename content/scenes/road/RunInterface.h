#pragma once
// The road's part of the run's interface "GUI": the transitions at both ends
// of the run, the level-finished and goodbye screens, the leave screen, the
// splash screens and, on "L1GUI".."L7GUI", each level's splash screen and
// notebook page. Also the guide scene's own road objects: the guide, who
// waves goodbye, and the portal the guide's scene opens.

namespace engine {
class GameObject;
}

void MakeGuideSceneRoad(engine::GameObject& gui);
