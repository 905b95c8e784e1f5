/*
 * Plays the rock burst and its sound; without a particle system the sound still plays.
 */
#include "game/world/TriggerParticles.h"

#include "engine/core/ComponentRegistry.h"
#include "game/state/SoundPlayer.h"

ENGINE_REGISTER_COMPONENT(TriggerParticles);

void TriggerParticles::TriggerRocks() {
    if (rocks) rocks->Play();
    SoundPlayer::PlaySound("sfx-rockbreak", 1.f);
}
