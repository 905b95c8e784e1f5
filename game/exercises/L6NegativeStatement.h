#pragma once
// Level 6: the player picks a negative statement to analyse (or their own
// thought); the pick opens the RAPA analysis on the same object.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class L6NegativeStatement : public engine::Component {
public:
    const std::array<std::string, 5> choices{
        "Ma vie est plate ou moche...", "Personne ne m’aime...", "TAVIK ne sert à rien...",
        "Je ne me sentirai jamais bien à nouveau...", "Ta propre pensée du problème..."};
    // One flag per choice, made at the pick; only the picked one is set.
    std::vector<bool> m_bNegativeStatementSelectList;
    engine::Ref<engine::GameObject> menu;

    static inline std::string m_sChoice;

    void ItemClicked(int index);
    // "" and -1 before a pick.
    std::string GetStatementChoice() const;
    int GetStatementID() const;

protected:
    void Update() override;
};
