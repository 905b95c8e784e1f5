/*
 * Defines the concrete skill screens as data: each class hands its constant row to the SkillScreen
 * frame, which does the opening, the polling for Next and the hand-back. Fields a row leaves out
 * take the defaults of SkillScreenRow, so a short row opens its screen whenever none is open and
 * polls in Update. A new screen needs a row, a constructor that passes it and a registration. The
 * frame keeps a reference to the row, which is why the rows are constants at file level and not
 * temporaries.
 */
#include "game/exercises/skillscreens/SkillScreens.h"

#include "engine/core/ComponentRegistry.h"
#include "game/state/FontSizeManager.h"

ENGINE_REGISTER_COMPONENT(FeelingDownScreen);
ENGINE_REGISTER_COMPONENT(L2RelaxYourMuscles);
ENGINE_REGISTER_COMPONENT(L3StopIt);
ENGINE_REGISTER_COMPONENT(L3StopItWithText);
ENGINE_REGISTER_COMPONENT(L3TrashIt);
ENGINE_REGISTER_COMPONENT(L3TurnItDown);
ENGINE_REGISTER_COMPONENT(L3HowIFeelMiniGame);
ENGINE_REGISTER_COMPONENT(L6StopTrashTurnIt);
ENGINE_REGISTER_COMPONENT(L6SortItNegotiate);
ENGINE_REGISTER_COMPONENT(KeyButtonScriptRAPA);

namespace {

using Opening = SkillScreenRow::Opening;

// Designated initialisers must follow the order in which SkillScreenRow declares its fields. After
// the hub visit this row's scene is no longer passed on, and the hand-back carries only the level
// and the screen.
const SkillScreenRow kFeelingDown{.screenTemplate = "FeelingDown",
                                  .opening = Opening::WhenEnabled,
                                  .closesScreenWhenDisabled = true,
                                  .nextInInterfacePass = true,
                                  .nextScene = "L2GuideScene11",
                                  .level = 2,
                                  .onlyBeforeHubVisit = true};
// Resumes at the same scene as L2RelexYourMusel does.
const SkillScreenRow kRelaxMuscles{.screenTemplate = "RelaxMuscles", .nextScene = "L2GuideScene32"};
const SkillScreenRow kStopIt{.screenTemplate = "StopIt", .nextScene = "L3GuideScene28"};
const SkillScreenRow kStopItWithText{.screenTemplate = "StopItWithText",
                                     .nextScene = "L3GuideScene30"};
const SkillScreenRow kTrashIt{.screenTemplate = "TrashIt", .nextScene = "L3GuideScene32"};
const SkillScreenRow kTurnItDown{.screenTemplate = "TurnItDown", .nextScene = "L3GuideScene33"};
// Unlike the FeelingDown row, this one names its scene whether or not the hub has been visited.
const SkillScreenRow kHowIFeel{.screenTemplate = "WhatIDidHowIFelt",
                               .opening = Opening::WhenEnabled,
                               .closesScreenWhenDisabled = true,
                               .nextInInterfacePass = true,
                               .nextScene = "L3GuideScene8",
                               .level = 3};
const SkillScreenRow kStopTrashTurn{.screenTemplate = "StopTrashTurn",
                                    .nextScene = "L6GuideScene12_1_1"};
// The screen itself freezes the player while it shows.
const SkillScreenRow kSortItNegotiate{.screenTemplate = "SortItNegotiate",
                                      .nextScene = "L6GuideScene25",
                                      .resumesOnlyInGuideScene = true};
// The freeze is set at enabling and lifted when Next is taken, before the check for the guide
// scene, so the player can move again even where the screen merely closes.
const SkillScreenRow kRapaKey{.screenTemplate = "RAPAKey",
                              .opening = Opening::WhenEnabled,
                              .nextScene = "L6GuideScene25",
                              .resumesOnlyInGuideScene = true,
                              .freezeTag = "KeyButtonScriptRAPA_OnEnable",
                              .freeTag = "KeyButtonScriptRAPA_Update2"};

}  // namespace

FeelingDownScreen::FeelingDownScreen() : SkillScreen(kFeelingDown) {}
void FeelingDownScreen::Start() {
    FontSizeManager::checkFontSize(m_skin);
}
L2RelaxYourMuscles::L2RelaxYourMuscles() : SkillScreen(kRelaxMuscles) {}
void L2RelaxYourMuscles::Start() {
    FontSizeManager::checkFontSize(m_skin);
}
L3StopIt::L3StopIt() : SkillScreen(kStopIt) {}
L3StopItWithText::L3StopItWithText() : SkillScreen(kStopItWithText) {}
L3TrashIt::L3TrashIt() : SkillScreen(kTrashIt) {}
L3TurnItDown::L3TurnItDown() : SkillScreen(kTurnItDown) {}
L3HowIFeelMiniGame::L3HowIFeelMiniGame() : SkillScreen(kHowIFeel) {}
L6StopTrashTurnIt::L6StopTrashTurnIt() : SkillScreen(kStopTrashTurn) {}
L6SortItNegotiate::L6SortItNegotiate() : SkillScreen(kSortItNegotiate) {}
KeyButtonScriptRAPA::KeyButtonScriptRAPA() : SkillScreen(kRapaKey) {}

// Matches one exact capital letter. Anything else, such as "b" or an empty string, gets the dots.
std::string KeyButtonScriptRAPA::WordsHoverOverText(std::string_view letter) {
    if (letter == "B") return "Attention à ce que tu dis (n’en dis pas trop).";
    if (letter == "L") return "Regarde ton interlocuteur.";
    if (letter == "I")
        return "Montre de l’intérêt (si ce n’est pas le cas, fais au moins semblant).";
    if (letter == "N") return "N’interromps personne";
    if (letter == "C") return "Assure-toi d’avoir bien compris (demande si tu as tout saisi).";
    return "...";
}
