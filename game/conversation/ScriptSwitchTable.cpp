/*
 * Looks up, for a component name, which object carries the component and how it is to be reached.
 * The rows are constants grouped by level, and FindSwitchRow searches them from the top. The
 * object is stored in each row because the name alone does not settle it: "FeelingDownScreen" has
 * no level prefix yet lives on "L2GUI", while "CharacterSelection" lives on "L1GUI". The target
 * matters as much as the object: "L6NoteBook" and "L6TuiTempleGuardianSwitch" share "L6GUI", but
 * only the second is a LevelObjectRerun.
 */
#include "game/conversation/ScriptSwitchTable.h"

#include <array>

namespace game {

namespace {

using T = SwitchTarget;

// Names without a level prefix on a level object belong to level 1, except
// the two level 2 screens.
constexpr std::array kRows{
    SwitchRow{"QuiteScreen", T::OwnObject, "GUI"},
    SwitchRow{"TerminateTalkScene", T::OwnObject, "GUI"},
    SwitchRow{"ResultBarchart", T::OwnObject, "GUI"},
    SwitchRow{"GuideEndTransition", T::OwnObject, "GUI"},
    SwitchRow{"Goodbye", T::Goodbye, "GUI"},
    SwitchRow{"GoodbyeQuit", T::Goodbye, "GUI"},
    SwitchRow{"CutSceneStart", T::CutSceneOnOwnL1GUI, "L1GUI"},

    SwitchRow{"TuiTerminateScene", T::LevelObject, "L1GUI"},
    SwitchRow{"L1NoteBook", T::LevelObject, "L1GUI"},
    SwitchRow{"CharacterSelection", T::LevelObject, "L1GUI"},
    SwitchRow{"ThoughsAndFeeling", T::LevelObject, "L1GUI"},
    SwitchRow{"ShieldAgaDepression", T::LevelObject, "L1GUI"},
    SwitchRow{"DragAndDropWords", T::LevelObject, "L1GUI"},
    SwitchRow{"DragDropShield", T::LevelObject, "L1GUI"},

    SwitchRow{"L2TuiTerminateScene", T::LevelObject, "L2GUI"},
    SwitchRow{"TerminateCassFiremanScene", T::LevelObject, "L2GUI"},
    SwitchRow{"L2NoteBook", T::LevelObject, "L2GUI"},
    SwitchRow{"L2ShieldAgaDepression", T::LevelObject, "L2GUI"},
    SwitchRow{"L2DragAndDropWords", T::LevelObject, "L2GUI"},
    SwitchRow{"L2RelaxYourMuscles", T::LevelObject, "L2GUI"},
    SwitchRow{"FeelingDownScreen", T::LevelObject, "L2GUI"},

    SwitchRow{"L3TuiTerminateScene", T::LevelObject, "L3GUI"},
    SwitchRow{"L3NoteBook", T::LevelObject, "L3GUI"},
    SwitchRow{"L3ShieldAgaDepression", T::LevelObject, "L3GUI"},
    SwitchRow{"L3HowIFeelMiniGame", T::LevelObject, "L3GUI"},
    SwitchRow{"L3DragWordsHowIReact", T::LevelObject, "L3GUI"},
    SwitchRow{"L3DragDropWords", T::LevelObject, "L3GUI"},
    SwitchRow{"L3DragDropWords2", T::LevelObject, "L3GUI"},
    SwitchRow{"L3DragDropWords3", T::LevelObject, "L3GUI"},
    SwitchRow{"L3DragDropWords4", T::LevelObject, "L3GUI"},
    SwitchRow{"L3DragDropWords5", T::LevelObject, "L3GUI"},
    SwitchRow{"L3StopIt", T::LevelObject, "L3GUI"},
    SwitchRow{"L3StopItWithText", T::LevelObject, "L3GUI"},
    SwitchRow{"L3TrashIt", T::LevelObject, "L3GUI"},
    SwitchRow{"L3TurnItDown", T::LevelObject, "L3GUI"},

    SwitchRow{"L4TuiTerminateScene", T::LevelObject, "L4GUI"},
    SwitchRow{"L4NoteBook", T::LevelObject, "L4GUI"},
    SwitchRow{"L4ShieldAgaDepression", T::LevelObject, "L4GUI"},
    SwitchRow{"L4DragDropWords", T::LevelObject, "L4GUI"},
    SwitchRow{"L4DragDropWords2", T::LevelObject, "L4GUI"},
    SwitchRow{"L4EnterTexts", T::LevelObject, "L4GUI"},

    SwitchRow{"L5TuiTerminateScene", T::LevelObject, "L5GUI"},
    SwitchRow{"L5NoteBook", T::LevelObject, "L5GUI"},
    SwitchRow{"L5ShieldAgaDepression", T::LevelObject, "L5GUI"},
    SwitchRow{"L5DragDropWords", T::LevelObject, "L5GUI"},
    SwitchRow{"L5DragDropWords2", T::LevelObject, "L5GUI"},
    SwitchRow{"L5DragDropShield", T::LevelObject, "L5GUI"},
    SwitchRow{"L5EnterTexts", T::LevelObject, "L5GUI"},

    SwitchRow{"L6TuiTerminateScene", T::LevelObject, "L6GUI"},
    SwitchRow{"L6NoteBook", T::LevelObject, "L6GUI"},
    SwitchRow{"L6ShieldAgaDepression", T::LevelObject, "L6GUI"},
    SwitchRow{"L6NegativeStatement", T::LevelObject, "L6GUI"},
    SwitchRow{"L6StopTrashTurnIt", T::LevelObject, "L6GUI"},
    SwitchRow{"L6MatchingTextDragDrop", T::LevelObject, "L6GUI"},
    SwitchRow{"L6SortItNegotiate", T::LevelObject, "L6GUI"},
    SwitchRow{"L6TuiTempleGuardianSwitch", T::LevelObjectRerun, "L6GUI"},
    SwitchRow{"L6TuiWomanBridgelandSwitch", T::LevelObjectRerun, "L6GUI"},

    SwitchRow{"L7TuiTerminateScene", T::LevelObject, "L7GUI"},
    SwitchRow{"L7NoteBook", T::LevelObject, "L7GUI"},
    SwitchRow{"L7ShieldAgaDepression", T::LevelObject, "L7GUI"},
    SwitchRow{"L7ShieldAgaDepression2", T::LevelObject, "L7GUI"},
    SwitchRow{"L7LessonsMatch", T::LevelObject, "L7GUI"},
    SwitchRow{"L7TakingHome", T::LevelObject, "L7GUI"},

    SwitchRow{"L3DragAndDropBlinc", T::LettersMiniGame, ""},
};

}  // namespace

// The name is compared without the "Imag" prefix, so a caller holding the prefixed form must strip
// it first or get null. No name occurs twice, so the order of the rows does not affect the result;
// a second row with the same name would never be reached. "Goodbye" and "GoodbyeQuit" yield the
// same target and object, so a caller that must tell them apart has to look at the row's name.
const SwitchRow* FindSwitchRow(std::string_view name) {
    for (const SwitchRow& row : kRows) {
        // The row must stay a reference: its address points into the constant table and stays
        // valid for the whole run, where a copy would be gone on return.
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace game
