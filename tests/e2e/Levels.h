#pragma once
// Each level played from the start of its run to the start of the next,
// by the game's own input; a test per level, and chained in a whole run.

#include "e2e/GameRun.h"

namespace e2e {

void PlayLevel1(GameRunTest& run);
void PlayLevel2(GameRunTest& run);
void PlayLevel3(GameRunTest& run);
void PlayLevel4(GameRunTest& run);
void PlayLevel5(GameRunTest& run);
void PlayLevel6(GameRunTest& run);
void PlayLevel7(GameRunTest& run);

}  // namespace e2e
