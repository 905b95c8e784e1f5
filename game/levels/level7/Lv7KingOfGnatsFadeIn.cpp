/*
 * Drives one alpha value from 0 to 1 and writes it over three stored material colours. OnEnable
 * finds the model and reads the colours, so it has to run before Start or Update can write
 * anything. Start clears the alpha and disables the component. The next enabling lets Update add
 * up frame time until the alpha is full, when it raises KOGFadeInFinished and disables the
 * component again.
 */
#include "game/levels/level7/Lv7KingOfGnatsFadeIn.h"

#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/MathHelpers.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(Lv7KingOfGnatsFadeIn);

namespace {

constexpr const char* kModel = "KingOfGnatsm";
constexpr const char* kCutoutShader = "Transparent/Cutout/Diffuse";
// Alpha rises by half the frame time: the fade lasts 2 seconds.
constexpr float kFadeRate = 0.5f;

}  // namespace

void Lv7KingOfGnatsFadeIn::Start() {
    // The level's load: the King is not there until the fight forms him.
    WriteAlpha(0.f);
    SetEnabled(false);
}

void Lv7KingOfGnatsFadeIn::OnEnable() {
    if (!m_model) m_model = engine::GameObject::Find(kModel);
    ReadColours();
}

// Runs again at each enabling, when the materials may still hold the alpha 0 that Start wrote.
// That does not matter, since WriteAlpha takes just red, green and blue from the stored colours.
void Lv7KingOfGnatsFadeIn::ReadColours() {
    auto* renderer = m_model ? m_model->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer || renderer->materialCount() < 3) {
        engine::Log::Error("<Lv7KingOfGnatsFadeIn_Error>: " + std::string(kModel) +
                           " has no renderer with body, eyes and fur");
        return;
    }
    const std::vector<std::shared_ptr<engine::Material>> materials = renderer->materials();
    m_cMonsterColor = materials[0]->color();
    m_cMonsterEyeColor = materials[1]->color();
    m_cMonsterFurColor = materials[2]->color();
}

void Lv7KingOfGnatsFadeIn::WriteAlpha(float alpha) {
    auto* renderer = m_model ? m_model->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer || renderer->materialCount() < 3) return;
    const std::vector<std::shared_ptr<engine::Material>> materials = renderer->materials();
    const std::array<engine::Color, 3> colours{m_cMonsterColor, m_cMonsterEyeColor, m_cMonsterFurColor};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        engine::Color faded = colours[i];
        faded.a = alpha;
        materials[i]->SetColor(faded);
    }
}

void Lv7KingOfGnatsFadeIn::Update() {
    // After 1 second of frames fTime is 0.5, and so is the alpha. Nothing here sets fTime back.
    fTime += engine::Time::deltaTime() * kFadeRate;
    m_fMonsterFadeInAlpha = engine::math::Clamp01(fTime);
    WriteAlpha(m_fMonsterFadeInAlpha);
    if (m_fMonsterFadeInAlpha < 1.f) return;
    KOGFadeInFinished = true;
    // A cutout shader draws a pixel wholly or not at all, so the swap waits for full alpha. It
    // touches the first material; the eyes and fur keep their shaders.
    auto* renderer = m_model ? m_model->GetComponent<engine::Renderer>() : nullptr;
    if (renderer && renderer->materialCount() > 0) {
        if (auto shader = engine::Shader::Find(kCutoutShader))
            renderer->materials()[0]->SetShader(shader);
        else
            engine::Log::Error(std::string("<Lv7KingOfGnatsFadeIn_Error>: no shader ") + kCutoutShader);
    }
    SetEnabled(false);
}
