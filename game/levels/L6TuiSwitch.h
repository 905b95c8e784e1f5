#pragma once
// From a level 6 character's conversation to Hope: the bridge woman's and
// the temple guardian's talks hand off to a switch on "L6GUI", which stops
// the player, flies Hope in and, once she is down, opens her conversation at
// the scene that the character's last scene and the player's last choice
// call for. The switch table disables a switch before enabling it, so its
// enabling step runs every time. The two switches differ only by their row.

#include <initializer_list>
#include <string_view>

#include "engine/core/Component.h"

// Hope's next scene after one of the character's scenes.
struct TuiSwitchScene {
    std::string_view lastScene;
    // "": by the choice below, else unchanged.
    std::string_view pointer;
    // By the last choice (0 for A .. 3 for D).
    struct ByChoice {
        int option;
        std::string_view pointer;
    };
    std::initializer_list<ByChoice> byChoice;
    // The guard is passed: the guardian is done and Hope's follow-up must run anew.
    bool lastTalk;
};

struct TuiSwitchRow {
    std::string_view tag;
    std::string_view character;
    std::string_view hopePoint;
    std::initializer_list<TuiSwitchScene> scenes;
};

class L6TuiSwitch : public engine::Component {
public:
    // Hope's conversation has been opened.
    bool m_bTuiTalkCanStart = false;

    // Hope's pointer by the character's last scene and the last choice.
    void SwitchTuiSceneName();

protected:
    explicit L6TuiSwitch(const TuiSwitchRow& row) : m_row(row) {}
    void OnEnable() override;
    void Update() override;

private:
    bool HopeHasSomethingToSay() const;
    // The row of the character's last scene, or null.
    const TuiSwitchScene* RowFor(std::string_view lastScene) const;

    const TuiSwitchRow& m_row;
};
