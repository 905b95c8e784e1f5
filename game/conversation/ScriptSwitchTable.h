#pragma once
// The components that a conversation can hand control to ("Imag" + name),
// and where each one lives.

#include <string_view>

namespace game {

enum class SwitchTarget {
    OwnObject,           // the reader's own object "GUI"
    Goodbye,             // `Goodbye` on "GUI", told whether the player quit
    CutSceneOnOwnL1GUI,  // the child "L1GUI" of the reader's object, also when inactive
    LevelObject,         // an active level interface object "L1GUI".."L7GUI"
    LevelObjectRerun,    // as LevelObject, disabled first so its enabling step runs again
    LettersMiniGame,     // no component: the screen template "L3DragAndDropBlinc"
};

struct SwitchRow {
    std::string_view name;
    SwitchTarget target;
    std::string_view object;  // the level interface object, for the level rows
};

// The row of that component name (exact, case-sensitive), or null.
const SwitchRow* FindSwitchRow(std::string_view name);

}  // namespace game
