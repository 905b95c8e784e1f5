/*
 * Stores the engine time at each enable, replacing the earlier value.
 */
#include "game/levels/GreetingScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_COMPONENT(GreetingScreen);

void GreetingScreen::OnEnable() { m_fFadeInStartTime = float(engine::Time::time()); }
