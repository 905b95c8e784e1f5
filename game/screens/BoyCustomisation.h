#pragma once
// The boy's dressing screen; its hair colours are set in the scene.

#include <string>

#include "game/screens/Customisation.h"

class BoyCustomisation final : public Customisation {
public:
    BoyCustomisation() : Customisation("Boy", false) {}
    // The preview template ("Boy(Clone)" when instantiated).
    std::string m_boyCharacterPrf = "Avatars/Boy";

protected:
    const std::string& PreviewTemplate() const override { return m_boyCharacterPrf; }
};
