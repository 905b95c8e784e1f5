#pragma once
// Each level played from the start of its run to the start of the next,
// by the game's own input; a test per level, and chained in a whole run.

#include <string>
#include <vector>

#include "e2e/GameRun.h"

namespace e2e {

// The word list a conversation handed to: its first word dragged onto its
// first slot, which brings up its Next; the word placed ("" when no list
// showed).
std::string PlaceTheFirstWord(GameRunTest& run);

// What every level's run sends once at the servers, checked: its start, its
// start save, the hub's two saves, its end with the two "levelEnd" saves,
// the research platform's level-end record and the next level's start.
// Returns the bodies of the progress records saved at "levelEnd" (the
// notebook page's and the goodbye's).
std::vector<std::string> ExpectTheRunsRoad(const GameRunTest& run, int level);

void PlayLevel1(GameRunTest& run);
void PlayLevel2(GameRunTest& run);
void PlayLevel3(GameRunTest& run);
void PlayLevel4(GameRunTest& run);
void PlayLevel5(GameRunTest& run);
void PlayLevel6(GameRunTest& run);
void PlayLevel7(GameRunTest& run);

}  // namespace e2e
