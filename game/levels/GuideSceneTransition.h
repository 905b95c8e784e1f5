#pragma once
// A small component of the guide scene with no part in the run: it only
// shows the scene's "DialogBox"; nothing calls it.

#include <string>

#include "engine/core/Component.h"

class GuideSceneTransition : public engine::Component {
public:
    void DisplayDialog(const std::string& Name, const std::string& Dialog);
};
