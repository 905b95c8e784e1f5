#pragma once
// A province's pin on the level-select map. Once its province has faded in
// the pin can be tapped (when the province may be travelled to): the tap
// restarts the start-up sync with the province's level forced, waits for
// the avatar and progress to be read again and loads the province's scene.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

class CapturedDataInput;
class LogoBackgroundScreen;
namespace engine {
class Button;
}

class ProvinceScript : public engine::Component {
public:
    // The pin's template, placed under the province.
    std::string pinPrefab = "UI/MapPin";
    engine::Vector3 pinOffset{0, 0, 0};
    // The scene the pin loads; "" for a pin that goes nowhere.
    std::string level;
    bool canTravelHere = true;
    int levelID = 0;
    engine::Ref<engine::GameObject> m_gPin;
    engine::Vector3 m_vPinStartPosition{0, 0, 0};
    bool pinClicked = false;
    engine::Ref<CapturedDataInput> instance;

    // How long a tapped pin waits for the restarted sync's two reads before
    // it takes the stored copies (offline, or a read that never finishes).
    static constexpr float kReadWaitLimit = 20.f;

    void EnableInteraction(int levelNumber);
    void PinClicked();
    void RecorrectTheGUI();
    engine::Button* PinButton() const;

protected:
    void Start() override;
    void Update() override;

private:
    bool ReadsDone() const;
    void LoadLevel();

    engine::Ref<LogoBackgroundScreen> m_sync;
    float m_fWaited = 0;
    bool m_bFellBack = false;
    bool m_bReadsSeen = false;
    int m_clickListener = 0;
};
