#include "content/scenes/LevelPoints.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct Point {
    const char* name;  // "_[id]<id>_<what>"
    Vector3 at;
};

void Make(GameObject& root, const std::vector<Point>& points) {
    for (const Point& p : points)
        GameObject::Create(p.name, root.transform())->transform()->SetPosition(p.at);
}

}  // namespace

void MakeLevelPoints(GameObject& root, int level) {
    switch (level) {
        case 2:
            // The views on the second fire person's gem and on the ember's hand-over.
            Make(root, {{"_[id]22006_gemview", {6, 3, 61}},
                        {"_[id]22006_gemview.Target", {3, 1, 66}},
                        {"_[id]22423_emberview", {-1, 3, 22}},
                        {"_[id]22423_emberview.Target", {-7, 1, 29}}});
            break;
        case 3:
            // Where the fire spirits fly off to.
            Make(root, {{"_[id]33038_spiritsky", {0, 14, 60}}});
            break;
        case 6:
            // Hope's perches beyond the bridge doors, where her talk at each
            // door sends her and where a resumed level sends her again.
            Make(root, {{"_[id]90001_hopedoor1", {2, 4, 31}},
                        {"_[id]90002_hopedoor2", {2, 4, 43}},
                        {"_[id]90003_hopedoor3", {2, 4, 55}},
                        {"_[id]36051_hopedoor4", {2, 4, 67}}});
            break;
        case 7:
            // The King's gem view, the people by the fire, the guard's way
            // off, the canyon dweller's seat, Hope's perches for a resumed
            // level, and where the player waits for help and faces the catch game.
            // The traveller's timed words end with the player walked onto
            // the people's place itself, so it lies on the ground.
            Make(root, {{"_[id]27011_kinggemview", {0, -8, 141}},
                        {"_[id]27011_kinggemview.Target", {0, -11, 150}},
                        {"_[id]37001_fireplace", {-4, 0, 56}},
                        {"_[id]37004_firepeople", {0, 0, 50}},
                        {"_[id]37038_guardaway", {12, 0, 35}},
                        {"_[id]37039_dwellerseat", {-2, -11, 76}},
                        {"_[id]37011_hoperesume1", {2, 3, 46}},
                        {"_[id]37048_hoperesume2", {2, -9, 106}},
                        {"TalkToPeople", {0, 1, 52}},
                        {"LookAtMiniGameOne", {0, 1, 58}}});
            break;
        default:
            break;
    }
}
