#pragma once
// The title menu, drawn with the immediate-mode GUI: "New Game" opens the
// boy-or-girl choice on the same object; the other entries do nothing.

#include "engine/core/Component.h"
#include "engine/gui/GuiSkin.h"

class TitleScreen : public engine::Component {
public:
    engine::GuiSkinPtr m_skin;

protected:
    void OnGUI() override;

private:
    void NewGame();
};
