/*
 * Answers which kind of network the device has by trying a forced value, then the stored setting,
 * then a probe. Only the probe's answer is cached, for the current frame, so a changed override or
 * setting counts at the next call.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <array>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// An absent or unknown value gives nullopt, which lets the caller go on to the probe.
std::optional<NetworkReachability> FromSetting(std::string_view value) {
    if (value == "none") return NetworkReachability::NotReachable;
    if (value == "mobile") return NetworkReachability::ViaMobileData;
    if (value == "local") return NetworkReachability::ViaLocalNetwork;
    return std::nullopt;
}

// Compares the start of the name only, so "rmnet0" matches, while "v4-rmnet0" needs its own entry.
bool IsCellularName(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kPrefixes = {"rmnet", "ccmni", "wwan", "pdp",
                                                                  "v4-rmnet"};
    for (std::string_view prefix : kPrefixes) {
        if (name.starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace

NetworkReachability ProbeNetworkInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool local = false, mobile = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An entry of getifaddrs may have no address; reading its family would then dereference
        // null.
        if (!a->ifa_addr || !a->ifa_name) continue;
        const int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = a->ifa_flags;
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
        (IsCellularName(a->ifa_name) ? mobile : local) = true;
    }
    freeifaddrs(list);
    // With both kinds up, the local network wins over mobile data.
    if (local) return NetworkReachability::ViaLocalNetwork;
    if (mobile) return NetworkReachability::ViaMobileData;
    return NetworkReachability::NotReachable;
}

NetworkReachability Reachability::Current() {
    return Engine::Current().GetModule<ReachabilityModule>().Current();
}

void ReachabilityModule::SetProbe(std::function<NetworkReachability()> probe) {
    m_probe = std::move(probe);
    // Drops the old probe's answer, so the new probe is asked even within the same frame.
    m_cached.reset();
}

NetworkReachability ReachabilityModule::Current() {
    if (m_override) return *m_override;
    Engine& engine = Engine::Current();
    if (auto set = FromSetting(engine.prefs().GetString(kReachabilitySetting))) return *set;
    const std::uint64_t frame = engine.clock().frameCount;
    // The empty check covers the first call, where m_cachedFrame's initial 0 could equal the frame
    // count.
    if (!m_cached || m_cachedFrame != frame) {
        m_cached = m_probe ? m_probe() : ProbeNetworkInterfaces();
        m_cachedFrame = frame;
    }
    return *m_cached;
}

}  // namespace engine
