#pragma once
// The information and skill screens of levels 2, 3 and 6, each on its
// level's interface object. All but the RAPA key are switched on by the
// conversation under their class name; the bag opens the sort-it screen and
// the RAPA key too. What they share is SkillScreen; what a member does
// differently is its row.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Types.h"
#include "engine/gui/GuiSkin.h"
#include "game/exercises/skillscreens/SkillScreen.h"

// Level 2, what feeling down is like.
class FeelingDownScreen final : public SkillScreen {
public:
    FeelingDownScreen();
    engine::GuiSkinPtr m_skin;
    engine::Ref<engine::GameObject>& screen = menu;

protected:
    void Start() override;
};

// Level 2, relaxing the muscles one group after the other.
class L2RelaxYourMuscles final : public SkillScreen {
public:
    L2RelaxYourMuscles();
    engine::GuiSkinPtr m_skin;

protected:
    void Start() override;
};

// Level 3, the ways of calming anger.
class L3StopIt final : public SkillScreen {
public:
    L3StopIt();
};
class L3StopItWithText final : public SkillScreen {
public:
    L3StopItWithText();
};
class L3TrashIt final : public SkillScreen {
public:
    L3TrashIt();
};
class L3TurnItDown final : public SkillScreen {
public:
    L3TurnItDown();
};

// Level 3, what I did and how I felt.
class L3HowIFeelMiniGame final : public SkillScreen {
public:
    L3HowIFeelMiniGame();
    engine::Ref<engine::GameObject>& widhif = menu;
};

// Level 6, the three ways of calming anger together.
class L6StopTrashTurnIt final : public SkillScreen {
public:
    L6StopTrashTurnIt();
};

// Level 6, sorting it out by negotiating (also from the bag).
class L6SortItNegotiate final : public SkillScreen {
public:
    L6SortItNegotiate();
};

// Level 6, the RAPA key (from the bag).
class KeyButtonScriptRAPA final : public SkillScreen {
public:
    KeyButtonScriptRAPA();

    const std::array<std::string, 5> m_blinc{"B", "L", "I", "N", "C"};
    // Pointer rectangles of the letters, two per letter (scene values).
    std::array<engine::Rect, 10> m_blincRects{};

    // The tip for a letter of the key; "..." for any other text.
    static std::string WordsHoverOverText(std::string_view letter);
};
