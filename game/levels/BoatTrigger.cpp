/*
 * Runs one crossing from the moment the player enters the trigger. OnTriggerEnter filters the
 * collider, starts the boat's timeline and launches timeToDelay, which moves the player, clears
 * both moorings and waits frame by frame for the sequence to end. It then shows the boat at the
 * far side and has the manager reveal the player.
 */
#include "game/levels/BoatTrigger.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/levels/BoatCutSceneManager.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(BoatTrigger);

void BoatTrigger::OnTriggerEnter(engine::Collider& other) {
    BoatCutSceneManager* manager = _boatCutSceneManagerRef.Get();
    // The flag sits on the manager, so triggers that share it also ignore entries during each
    // other's crossing.
    if (!manager || manager->CinematicTrigger()) return;
    const std::string& name = other.gameObject()->name();
    if (name != "Girl" && name != "Boy") return;
    engine::Log::Info("Yes. the name is " + name);
    if (engine::SequencePlayer* timeline = manager->boatTimeline.Get()) {
        // Set before the object is activated, so that the sequence starts from this time.
        timeline->SetInitialTime(CutSceneInitialTime);
        timeline->gameObject()->SetActive(true);
    }
    StartSequence(timeToDelay(teleportPos));
    manager->CinematicTrigger(true);
}

engine::StepSequence BoatTrigger::timeToDelay(engine::Ref<engine::GameObject> teleport) {
    // Held as a Ref and tested again after each wait, since the manager may be gone by then.
    engine::Ref<BoatCutSceneManager> manager = _boatCutSceneManagerRef;
    if (engine::GameObject* player = Global::GetPlayer(); player && teleport)
        player->transform()->SetPosition(teleport->transform()->position());
    if (manager) manager->SetUpPlaceholders(false, false);

    // The crossing ends at the stop time, or when the sequence is no longer
    // playing or has run past its length: the player is never left hidden.
    while (true) {
        engine::SequencePlayer* timeline = manager ? manager->boatTimeline.Get() : nullptr;
        // A stop time left at 0 ends the wait at the first check.
        if (!timeline || timeline->state() != engine::SequenceState::Playing ||
            timeline->time() >= CutSceneStopTime || timeline->time() >= timeline->duration())
            break;
        co_await engine::WaitForNextFrame();
    }
    if (!manager) co_return;
    if (engine::SequencePlayer* timeline = manager->boatTimeline.Get()) timeline->gameObject()->SetActive(false);
    // Leaving from the dock shows the second placeholder, leaving from the collectible the first.
    if (gameObject()->name() == "BoatTrigger-Dock")
        manager->SetUpPlaceholders(false, true);
    else if (gameObject()->name() == "BoatTrigger-Collectible")
        manager->SetUpPlaceholders(true, false);
    manager->CinematicTrigger(false);
}
