#pragma once
// The frame of the information and skill screens: a canvas screen that the
// player reads (or tries) and leaves with Next, after which the guide's
// conversation goes on. Nothing is recorded. What a member does differently
// is its row (SkillScreens.cpp).

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

struct SkillScreenRow {
    std::string_view screenTemplate;
    enum class Opening {
        WhileNoneOpen,  // in every frame that finds none open
        WhenEnabled,    // a new one at every enabling
    };
    Opening opening = Opening::WhileNoneOpen;
    bool closesScreenWhenDisabled = false;
    bool nextInInterfacePass = false;
    std::string_view nextScene;
    // Names the scene only at this level (0: any).
    int level = 0;
    // Names the scene only until the hub has been visited after the gem.
    bool onlyBeforeHubVisit = false;
    // Opened from the bag in a level scene it only closes; the guide's
    // conversation goes on only in the guide scene.
    bool resumesOnlyInGuideScene = false;
    // The player is frozen while the screen shows; empty: left alone.
    std::string_view freezeTag{};
    std::string_view freeTag{};
};

class SkillScreen : public engine::Component {
public:
    // The open screen.
    engine::Ref<engine::GameObject> menu;

protected:
    explicit SkillScreen(const SkillScreenRow& row);

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

private:
    bool Open() const;
    void OpenScreen();
    void TakeNext();

    const SkillScreenRow& m_row;
};
