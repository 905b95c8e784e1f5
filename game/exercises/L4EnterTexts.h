#pragma once
// Level 4: the player types the problem to work on (the alternative to
// picking it from a list). The notebook page takes the typed text while
// m_bTriggered is set.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/conversation/Links.h"

class L4EnterTexts : public engine::Component, public L4EnterTextsFields {
public:
    static inline std::string m_inputTexts = "Click here to enter text";
    engine::Ref<engine::GameObject> menu;

protected:
    void Update() override;
};
