#pragma once
// The level 1 chest lock: three word wheels, three words each. A lamp on the
// lid lights for each wheel on its right word; with all three right the lid
// and the cave door open, a burst leaves the chest and Hope flies out to
// talk. The older 2D variant shows a full-screen picture instead and ends
// on its own two seconds after it is solved.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "game/state/Links.h"

namespace engine {
class Text;
}

class OpenChest : public engine::Component, public OpenChestLink {
public:
    std::array<std::string, 3> ListOne, ListTwo, ListThree;
    std::array<int, 3> CorrectAnswer{};
    std::array<engine::Ref<engine::Text>, 3> m_threeWords;
    std::string strCameraID;
    engine::Ref<engine::GameObject> ChestLid;
    engine::Ref<engine::GameObject> CaveDoor;
    engine::TexturePtr m_chestLight1, m_chestLight1y, m_chestLight2, m_chestLight2y, m_chestLight3,
        m_chestLight3y;
    // The burst effect's template, copied when the chest opens.
    std::string m_gTuiFlyoutparticle;
    bool m_bIs2D = false;
    engine::TexturePtr Background, Background_Unlocked;

    std::array<int, 3> Index{};
    bool m_bTextEnabled = false;
    bool m_bEffectsStarted = false;
    bool m_bTuiStartFlying = false;
    engine::Ref<engine::GameObject> m_gTuiFlyoutParticleClone;
    bool m_bEndTimer = false;
    float m_fEndTimer = 0.f;

    void MoveUp(int wheel);
    void MoveDown(int wheel);
    // Lights the lamps; true when every wheel shows its right word.
    bool CheckUnlock();
    bool CheckUnlock2() const;
    void StartEndTimer();

    void SetTuiStartFlying(bool flying) override { m_bTuiStartFlying = flying; }

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    void Init();
    void ShowWord(int wheel);
    const std::string& Word(int wheel) const;
    bool Solved() const;
    bool Unlocked() const;
    void TurnClickedWheel();
    void Opened();
};
