#pragma once
// The save-point codes that say where a run stands, and what the savers and
// the mid-level resume share: which code a save trigger saves, which trigger
// a resume starts from, and the send of one code to the per-user service.
//
//   "L1Game".."L7Game"   a level scene loaded
//   "LevelsSP1"/"LevelsSP2"  the hub loaded before / after the gem's return
//   "L<n>GameMid[k]"     a mid-level save trigger (k names the trigger on
//                        levels with several; 1, 4 and 5 have one, unnumbered)
//   "levelEnd"           a level's notebook page confirmed
//   "saveFailed"         a level number outside 1 to 7: never sent nor stored

#include <string>
#include <string_view>

namespace engine {
class Component;
}
class CapturedDataInput;

namespace game::savepoints {

inline constexpr std::string_view kSaveFailed = "saveFailed";

// A code that contains "GameMid" stands for a resume inside a level.
bool IsMidLevelCode(std::string_view code);

// "[a, b, c]": the three questionnaire totals as the progress save sends them.
std::string FeedbackScoresText();

// The code that a save trigger named `triggerName` saves on `level`; empty
// for a trigger that level does not know.
std::string MidLevelCode(int level, std::string_view triggerName);

// The save trigger whose position a resume at `code` starts from: "saveTrigger1"
// .."saveTrigger5", "saveTrigger" for an unnumbered mid-level code, else empty.
std::string ResumeTriggerName(std::string_view code);

// Starts, on `owner`, the save-point user event and the progress save of
// `code` at the current level, so that both stop when the owner's scene goes.
// "saveFailed" is logged as an error and sends nothing; without a client
// nothing is sent either.
void SendSavePoint(engine::Component& owner, CapturedDataInput* client, const std::string& code,
                   const std::string& feedback);

// The code names a scene to go on in: the hub ("Levels") or a level ("L3Game"...).
bool NamesAScene(std::string_view code);

enum class LevelLoad { AtOnce, InBackground };

// Goes on where Global::loadedSavePoint says, unless the level was finished:
// the hub (after the gem's return, with the hub flags set; on levels 1 and 2
// the guide's end transition named as the runner's scene) or the level scene
// of the code, loaded at once or in the background.
void LoadSavePointScene(LevelLoad levelLoad);

}  // namespace game::savepoints
