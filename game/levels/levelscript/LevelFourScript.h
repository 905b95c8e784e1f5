#pragma once
// The level 4 root script on "Level4": the climbing constants the ladders
// read, and the end of the first gnat fight.

#include "engine/core/Component.h"

class LevelFourScript : public engine::Component {
public:
    // Units per second, for the whole program.
    static inline float m_fClimbSpeed = 3.f;
    // The player collider's height, measured when the script starts.
    static inline float PlayerHeight = 0.f;
    bool m_bGnatsDefeated = false;

protected:
    void Start() override;
    void Update() override;
};
