/*
 * Forwards the static Platform calls to whichever bridge the current engine's PlatformModule
 * holds, so game code needs no bridge of its own. The module creates a headless bridge on first
 * use if none was set. Each frame it passes the update on to the bridge, which then answers
 * pending requests.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {

namespace {
// Looked up on each call, so a bridge swapped in by SetBridge takes effect at once.
PlatformBridge& Bridge() {
    return Engine::Current().GetModule<PlatformModule>().bridge();
}
}  // namespace

AndroidIntent AppDetailsSettingsIntent(std::string_view packageName) {
    AndroidIntent intent;
    intent.action = kApplicationDetailsSettings;
    intent.data = "package:" + std::string(packageName);
    intent.categories.emplace_back(kDefaultCategory);
    intent.flags = kFlagActivityNewTask;
    return intent;
}

void Platform::OpenUrl(std::string_view url) {
    Bridge().OpenUrl(url);
}

void Platform::CallHostPage(std::string_view function, std::optional<std::string_view> argument) {
    Bridge().CallHostPage(function, argument);
}

bool Platform::HasPermission(std::string_view permission) {
    return Bridge().HasPermission(permission);
}

void Platform::RequestPermission(std::string_view permission, PermissionCallbacks callbacks) {
    Bridge().RequestPermission(permission, std::move(callbacks));
}

std::string Platform::packageName() {
    return Bridge().packageName();
}

void Platform::StartActivity(const AndroidIntent& intent) {
    Bridge().StartActivity(intent);
}

void Platform::OpenAppSettings() {
    StartActivity(AppDetailsSettingsIntent(packageName()));
}

PlatformBridge& PlatformModule::bridge() {
    // Setting a null bridge therefore leads to a fresh headless one, with empty records, on the
    // next use.
    if (!m_bridge) m_bridge = std::make_shared<HeadlessPlatform>();
    return *m_bridge;
}

void PlatformModule::OnBeforeUpdate() {
    // Without a bridge nothing has been asked, so there is no reply to deliver and no reason to
    // create one.
    if (m_bridge) m_bridge->DeliverReplies();
}

}  // namespace engine
