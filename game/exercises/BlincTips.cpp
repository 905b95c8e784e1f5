/*
 * Finds a tip by an exact, case-sensitive search through a small fixed table.
 */
#include "game/exercises/BlincTips.h"

#include <array>
#include <utility>

namespace {
const std::array<std::pair<std::string_view, std::string>, 5> kTips{{
    {"B", "Attention à ce que tu dis (n’en dis pas trop)."},
    {"L", "Regarde ton interlocuteur."},
    {"I", "Montre de l’intérêt (si ce n’est pas le cas, fais au moins semblant)."},
    {"N", "N’interromps personne"},
    {"C", "Assure-toi d’avoir bien compris (demande si tu as tout saisi)."},
}};
// A named string rather than a literal in the return, because BlincTip returns a reference and a
// temporary would be gone by the time the caller read it.
const std::string kNoTip = "...";
}  // namespace

const std::string& BlincTip(std::string_view letter) {
    for (const auto& [name, tip] : kTips)
        if (name == letter) return tip;
    return kNoTip;
}
