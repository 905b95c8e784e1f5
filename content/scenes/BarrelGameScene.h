#pragma once
// The barrel game of levels 5 and 7, built onto a level root: "BarrelGame"
// with its trigger, five gnats and their Taviks, the barrels under
// `barrelsName` each with its word, the platforms the Taviks raise and the
// spots the gnats fly between. What a level says is its five rows.

#include <array>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class GameObject;
}

struct BarrelRow {
    // The gnat's gloomy line, its barrel's fairer word and the freed Tavik's line.
    const char* gnat;
    const char* word;
    const char* tavik;
};

struct BarrelGameLayout {
    engine::Vector3 centre;
    std::string barrelsName;
    int platforms = 5;
    std::array<BarrelRow, 5> rows;
};

void MakeBarrelGame(engine::GameObject& root, const BarrelGameLayout& layout);
