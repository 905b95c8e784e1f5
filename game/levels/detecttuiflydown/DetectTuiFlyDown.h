#pragma once
// The places where the guide bird Hope flies down to the player: each member
// watches one condition of its level every frame (a trigger character the
// player has reached, a conversation that has just ended, a won gnat fight,
// the player at a ladder or a door). When it holds, Hope is sent to a point
// and the player is stopped; once she is down, her conversation opens at the
// scene the member names, and the level's Tui terminate scene ends it.
//
// What the members share is TuiFlyDown; what differs is a row of the tables
// in DetectTuiFlyDown.cpp. Each instance sends Hope at most once per stage.
// A member never stops the player for a scene the loaded talk files lack:
// it logs and leaves the player free.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/world/Links.h"

class TuiFlyDown : public engine::Component {
public:
    // Hope has been sent.
    bool m_bTuiConversationTriggered = false;
    // Her conversation has been opened.
    bool m_bFirstConversationFinished = false;

protected:
    // Whether Hope's scene is in the loaded talk files (logged when not).
    static bool HopeSceneLoaded(std::string_view scene, std::string_view tag);
    // Hope flies to the point, turning to the player when `turns`; the
    // player is frozen with the tag and stands idle.
    static void SendHope(std::string_view pointId, std::string_view tag, bool turns);
    static bool HopeLanded();
    // Hope's conversation at `scene`: the runner is enabled first, so that
    // the scene named after it wins over a start scene of its own.
    static void OpenHopeTalk(std::string_view scene);
};

class L1DetectTuiFlyDown final : public TuiFlyDown, public PoolThreeFlyDownLink {
public:
    // The third pool's swarm is beaten (set by the gnat fight).
    bool m_bPool3MiniGameFinished = false;
    // The second flight has been sent.
    bool m_bSecondConversationFinished = false;
    // The second conversation has been opened.
    bool m_bMiniGameConversationtriggered = false;

    void SetPool3MiniGameFinished(bool finished) override { m_bPool3MiniGameFinished = finished; }

protected:
    void Update() override;
};

// Kept for the scenes that carry it; it does nothing.
class L3DetectTuiFlyDown final : public TuiFlyDown {};

struct FakeFlyDownRow;

// The level 3 members: a trigger character or a partner's conversation
// calls Hope down.
class L3FakeFlyDown : public TuiFlyDown {
protected:
    explicit L3FakeFlyDown(int row) : m_row(row) {}
    void Update() override;

private:
    int m_row;
};

class L3DetectTuiFlyDownFs final : public L3FakeFlyDown {
public:
    L3DetectTuiFlyDownFs() : L3FakeFlyDown(0) {}
};
class L3DetectTuiFlyDownMinigames final : public L3FakeFlyDown {
public:
    L3DetectTuiFlyDownMinigames() : L3FakeFlyDown(1) {}
};
class L3DetectTuiFlyDownnpclava2 final : public L3FakeFlyDown {
public:
    L3DetectTuiFlyDownnpclava2() : L3FakeFlyDown(2) {}
};

// One on each level 4 ladder trigger, one on "Gem4".
class L4DetectTuiFlyDown final : public TuiFlyDown {
public:
    float m_fCorrectTriggerPlayerDis = 0.f;
    float m_fAllowTrigerDis = 1.f;
    // The level's first fly-down was sent.
    bool m_bFisConversationTriged = false;
    // This ladder's fly-down was sent.
    bool m_bOnCliffConversationTriged = false;
    std::string m_sTuiOnCliffFlyToPoint;
    std::string m_sTuiSceneName;
    // A conversation opens when Hope lands.
    bool m_bTuiSratFlying = false;

    // This ladder's point and scene, by the carrier's name.
    void SwitchTuiTargetPoint();

protected:
    void Update() override;
};

// The level 6 and 7 members, one on each door collider.
class DoorFlyDown : public TuiFlyDown {
public:
    float m_fDoorPlayerDis = 0.f;
    float m_tuiNeedtoFlydownDis = 1.5f;
    std::string m_sTuiFlyToPoint;

    // This door's point, scene and minigame, by the carrier's name.
    void SwitchTuiTargetPoint();

protected:
    explicit DoorFlyDown(int level) : m_level(level) {}
    void Update() override;

private:
    int m_level;
    std::string m_scene;
};

class L6DetectTuiFlyDown final : public DoorFlyDown {
public:
    L6DetectTuiFlyDown() : DoorFlyDown(6) {}
};
class L7DetectTuiFlyDown final : public DoorFlyDown {
public:
    L7DetectTuiFlyDown() : DoorFlyDown(7) {}
};
