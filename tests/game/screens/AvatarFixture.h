#pragma once
// The avatar's scene: the web-service client (scripted network), the run's
// "GUI" with both dressing screens disabled and their trim tables, and the
// body models built from the content's templates.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/screens/BodyPartHelper.h"
#include "game/screens/BoyCustomisation.h"
#include "game/screens/GirlCustomisation.h"
#include "tests/game/online/OnlineTestFixture.h"

namespace avatar_testing {

class AvatarTest : public online_testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        engine::Engine::BuildScope build(engine());
        gui = engine::GameObject::Create("GUI");
        boyScreen = gui->AddComponent<BoyCustomisation>();
        girlScreen = gui->AddComponent<GirlCustomisation>();
        for (Customisation* screen : {static_cast<Customisation*>(boyScreen),
                                      static_cast<Customisation*>(girlScreen)}) {
            const std::string body = screen == boyScreen ? "boy" : "girl";
            for (int i = 0; i < 3; ++i)
                screen->m_tTrimTextures.push_back(
                    engine::Texture::Create(body + "_trim_" + std::to_string(i), 64, 64));
            screen->SetEnabled(false);
        }
    }

    // A body model as the scenes hold it.
    BodyPartHelper* Model(const std::string& templatePath) {
        engine::GameObject* model = engine::Resources::Instantiate(templatePath);
        return model ? model->GetComponent<BodyPartHelper>() : nullptr;
    }

    static engine::GameObject* Part(BodyPartHelper& model, const std::string& name) {
        engine::Transform* t = model.transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    static engine::Renderer* RendererOf(BodyPartHelper& model, const std::string& name) {
        engine::GameObject* part = Part(model, name);
        return part ? part->GetComponent<engine::Renderer>() : nullptr;
    }
    static bool Shown(BodyPartHelper& model, const std::string& name) {
        engine::Renderer* r = RendererOf(model, name);
        return r && r->IsEnabled();
    }
    // Slot `slot` of a part as it is drawn.
    static std::shared_ptr<engine::Material> MaterialOf(BodyPartHelper& model,
                                                        const std::string& name, int slot = 0) {
        engine::Renderer* r = RendererOf(model, name);
        return r ? r->materials()[static_cast<std::size_t>(slot)] : nullptr;
    }
    // The numbers of the hair meshes that show.
    static std::vector<int> ShownHair(BodyPartHelper& model) {
        std::vector<int> shown;
        for (int i = 1; i <= 11; ++i)
            if (Shown(model, model.characterName + "_hair_" + std::to_string(i))) shown.push_back(i);
        return shown;
    }
    static std::vector<std::string> TrimParts(const BodyPartHelper& model) {
        return {"Belt", "Cuffs", "Legs", "ShoulderPads", model.characterName == "girl" ? "Dress" : "Top"};
    }

    engine::GameObject* gui = nullptr;
    BoyCustomisation* boyScreen = nullptr;
    GirlCustomisation* girlScreen = nullptr;
};

}  // namespace avatar_testing
