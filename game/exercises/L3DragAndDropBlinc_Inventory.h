#pragma once
// The manager of the BLINC minigame: counts the letters placed and, once all
// five are, shows the Next button that hands the player back to the guide.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class L3DragAndDropBlinc_Inventory : public engine::Component {
public:
    // Inactive until every letter is placed; its click calls NextButton.
    engine::Ref<engine::GameObject> oNextButton;
    int nItems = 0;

    void NextButton();

protected:
    void Update() override;
};
