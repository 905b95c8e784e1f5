#pragma once
// Level 6: the statement picked in L6NegativeStatement analysed with the
// four RAPA steps, one field each. The fields stack from the lowest up and
// the headings from the top down, so m_sChoices holds the answers from
// "Action:" (0) up to "Examen objectif:" (3); stored records rely on it.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class L6AnalyseNegativeStatement : public engine::Component {
public:
    const std::array<std::string, 4> headings{"Examen objectif:", "Un autre angle:",
                                              "Perspective:", "Action:"};
    // By the index of the picked statement.
    const std::array<std::string, 5> titles{
        "Analyse l’énoncé négatif que tu as choisi à l’aide de RAPA.\nMa vie est plate ou moche...",
        "Analyse l’énoncé négatif que tu as choisi à l’aide de RAPA.\nPersonne ne m’aime...",
        "Analyse l’énoncé négatif que tu as choisi à l’aide de RAPA.\nTAVIK est inutile...",
        "Analyse l’énoncé négatif que tu as choisi à l’aide de RAPA.\nJe ne me sentirai jamais "
        "bien à nouveau...",
        "Analyse your own negative statement using RAPA."};
    engine::Ref<engine::GameObject> menu;

    static inline std::array<std::string, 4> m_sChoices{
        "Click here to enter text", "Click here to enter text", "Click here to enter text",
        "Click here to enter text"};

protected:
    void Update() override;
};
