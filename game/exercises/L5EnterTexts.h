#pragma once
// Level 5: the player writes down the gloomy thoughts (Gnats) they notice,
// six fields under one title. The notebook page reads m_inputTexts.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class L5EnterTexts : public engine::Component {
public:
    static inline std::vector<std::string> m_inputTexts =
        std::vector<std::string>(6, "Click here to enter text.");
    engine::Ref<engine::GameObject> menu;

protected:
    void Start() override;
    void Update() override;
};
