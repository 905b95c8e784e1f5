/*
 * These tests check the state that shapes how a scene looks on screen. Fog and ambient light are
 * global settings tied to the loaded scene: a scene's registered builder sets them, and loading
 * another scene puts back the defaults. The cursor and the two overlay components are checked by
 * reading back what was set.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/Cursor.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/core/Texture.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class SceneLookTest : public testing_support::EngineTest {};

TEST_F(SceneLookTest, FogAndAmbientBelongToTheLoadedScene) {
    SceneRegistry::Register("FoggyCanyon", [] {
        GameObject::Create("Level7");
        RenderSettings::SetFog(true);
        RenderSettings::SetFogDensity(0.1f);
        RenderSettings::SetFogColor(Color(0.235f, 0.168f, 0.56f));
    });
    SceneRegistry::Register("ClearHub", [] { GameObject::Create("LevelS"); });

    SceneManager::LoadScene("FoggyCanyon");
    Step();
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(0.1f, RenderSettings::fogDensity());
    // Set from outside the builder while this scene is loaded, the black must still be gone after
    // the next load.
    RenderSettings::SetAmbientLight(Color::Black());

    SceneManager::LoadScene("ClearHub");
    Step();
    // This scene's builder sets no look, so what is read here are the defaults, not the canyon's
    // fog, its 0.1 density or the black ambient.
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(0.01f, RenderSettings::fogDensity());
    EXPECT_EQ(Color(0.2f, 0.2f, 0.2f, 1.f), RenderSettings::ambientLight());
}

TEST_F(SceneLookTest, CursorImageAndOverlays) {
    auto hover = Texture::Register("Cursors/MouseOver", 64, 64);
    Cursor::SetCursor(hover, Vector2(0, 0), CursorMode::Auto);
    EXPECT_EQ(hover, Cursor::texture());
    Cursor::SetCursor(nullptr, Vector2(5, 5), CursorMode::Auto);
    EXPECT_EQ(nullptr, Cursor::texture());
    // Without an image the hot spot passed in, (5, 5), is dropped and reads as the origin.
    EXPECT_EQ(Vector2(0, 0), Cursor::hotSpot());

    GameObject* label = GameObject::Create("Text");
    auto* text = label->AddComponent<ScreenText>();
    text->SetViewportPosition(Vector2(0.25f, 0.75f));
    EXPECT_EQ(Vector2(0.25f, 0.75f), text->viewportPosition());
    // The viewport position is also the transform's position, with z at 0, so moving either one
    // concerns both.
    EXPECT_EQ(Vector3(0.25f, 0.75f, 0), label->transform()->position());

    auto* bg = GameObject::Create("ShiledBG")->AddComponent<OverlayTexture>();
    bg->SetPixelInset(Rect(0, 0, 800, 600));
    bg->SetEnabled(false);
    EXPECT_EQ(Rect(0, 0, 800, 600), bg->pixelInset());
    EXPECT_FALSE(bg->isActiveAndEnabled());
}

}  // namespace
}  // namespace engine
