#pragma once
// The head-up settings button: its picture shows while no automatic
// conversation scene plays (Settings publishes that) and no puzzle is open.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class SettingButton : public engine::Component {
public:
    static inline bool showSettingsButton = false;
    // Set by the puzzles while one is open.
    static inline bool onPuzzleGUI = false;

    engine::Ref<engine::Image> picture;

protected:
    void Update() override;
};
