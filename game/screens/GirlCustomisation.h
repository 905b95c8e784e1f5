#pragma once
// The girl's dressing screen; its hair colours are the built-in girl table.

#include <string>

#include "game/screens/Customisation.h"

class GirlCustomisation final : public Customisation {
public:
    GirlCustomisation() : Customisation("Girl", true) {}
    // The preview template ("Girl(Clone)" when instantiated).
    std::string m_girlCharacterPrf = "Avatars/Girl";

protected:
    const std::string& PreviewTemplate() const override { return m_girlCharacterPrf; }
};
