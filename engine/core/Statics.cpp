#include "engine/core/Statics.h"

#include <vector>

namespace engine {
namespace {

// Made on first use: registrars run from static initialisers of any library.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void Statics::OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void Statics::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace engine
