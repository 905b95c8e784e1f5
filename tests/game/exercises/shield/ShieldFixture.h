#pragma once
// The world of the shield screens and exercises: the exercise world and the
// full-screen backdrop "CharacterCustomiseBackground" that every shield
// shows, with the two looks a piece can take.

#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/render/ScreenOverlays.h"
#include "tests/game/exercises/ExerciseFixture.h"

class ShieldFixture : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        engine::GameObject::Create("CharacterCustomiseBackground")
            ->AddComponent<engine::OverlayTexture>()
            ->SetEnabled(false);
    }

    static bool Overlay(const char* object = "CharacterCustomiseBackground") {
        return engine::GameObject::Find(object)
            ->GetComponent<engine::OverlayTexture>()
            ->IsEnabled();
    }

    engine::TexturePtr lit = engine::Texture::Create("colour", 4, 4);
    engine::TexturePtr grey = engine::Texture::Create("grey", 4, 4);
};
