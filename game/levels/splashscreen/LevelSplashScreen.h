#pragma once
// The level splash screens, one per level on its interface object
// "L1GUI".."L7GUI" below "GUI". The hub eagle enables one fading in: once
// fully shown it loads the level and fades out over it, then disables
// itself. Its object survives the load, so one component spans both scenes.
// The members differ only by their picture's style (the table in the .cpp).

#include "engine/core/Component.h"
#include "engine/gui/GuiSkin.h"

class LevelSplashScreen : public engine::Component {
public:
    // true: fade in, then load the next level; false: fade out, then stop.
    bool m_bIsFadeIn = true;
    engine::GuiSkinPtr m_skin;
    float m_fTime = 0.f;
    float m_fFadeInTheGuideAlpha = 0.f;

protected:
    explicit LevelSplashScreen(int level) : m_level(level) {}
    void OnEnable() override;
    void OnGUI() override;

private:
    int m_level;
};

class TheCaveSplashScreen final : public LevelSplashScreen {
public:
    TheCaveSplashScreen() : LevelSplashScreen(1) {}
};
class IceCaveSpashScreen final : public LevelSplashScreen {
public:
    IceCaveSpashScreen() : LevelSplashScreen(2) {}
};
class VencanoCaveSplashScreen final : public LevelSplashScreen {
public:
    VencanoCaveSplashScreen() : LevelSplashScreen(3) {}
};
class MoutainCaveSplashScreen final : public LevelSplashScreen {
public:
    MoutainCaveSplashScreen() : LevelSplashScreen(4) {}
};
class TheSwampSplashScreen final : public LevelSplashScreen {
public:
    TheSwampSplashScreen() : LevelSplashScreen(5) {}
};
class TheBridgeSplashScreen final : public LevelSplashScreen {
public:
    TheBridgeSplashScreen() : LevelSplashScreen(6) {}
};
class TheCanyonSplashScreen final : public LevelSplashScreen {
public:
    TheCanyonSplashScreen() : LevelSplashScreen(7) {}
};
