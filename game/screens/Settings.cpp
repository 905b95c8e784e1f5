/*
 * Sets SettingButton's static flag at each interface pass; a missing or disabled runner counts as
 * no automatic scene playing, so the button is allowed to show.
 */
#include "game/screens/Settings.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "game/conversation/TalkScenes.h"
#include "game/screens/SettingButton.h"

ENGINE_REGISTER_COMPONENT(Settings);

void Settings::OnGUI() {
    TalkScenes* runner = engine::FindOnObject<TalkScenes>("GUI");
    const bool autoScenePlays = runner && runner->IsEnabled() &&
                                TalkScenes::IsAutoTalkScene(runner->GetCurrentScene());
    SettingButton::showSettingsButton = !autoScenePlays;
}
