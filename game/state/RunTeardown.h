#pragma once
// The end of a level run: the online client's login state cleared and the
// client destroyed, the run's objects and the global state gone, and the
// guide scene loaded at once. The keep-first objects (the dialogue canvas,
// the typed credentials, the dispatcher) stay, so the reloaded guide scene
// logs in and syncs by itself and moves the next run on a level.
//
// Callers wait for the client's uploads first (PendingUploads).

void TearDownRunAndReloadGuideScene();
