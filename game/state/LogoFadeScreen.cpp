/*
 * Stamps the fade's start time each time a logo screen is enabled; the concrete screens look up
 * the web-service client when they start.
 */
#include "game/state/LogoFadeScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "game/online/CapturedDataInput.h"

ENGINE_REGISTER_COMPONENT(LogosScreen);
ENGINE_REGISTER_COMPONENT(TavikLogoScreen);

void LogoFadeScreen::FindClient() {
    instance = engine::FindOnObject<CapturedDataInput>("CapturedDataInputHolder");
}

void LogoFadeScreen::OnEnable() {
    m_fFadeInStartTime = engine::Time::time();
}
