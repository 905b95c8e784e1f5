#pragma once
// Whether the device has a network, and which kind. Game code asks before it
// sends what it would otherwise queue offline.
//
// The answer comes, first match wins, from:
//   1. a test's override (ReachabilityModule::SetOverride)
//   2. the stored setting kReachabilitySetting: "none", "mobile" or "local"
//   3. the network interfaces of the device: an interface that is up, not
//      the loopback and has an address. A cheap query of the kernel's own
//      table, taken at most once per frame; it sends nothing and never waits.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/EngineModule.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaMobileData, ViaLocalNetwork };

inline constexpr std::string_view kReachabilitySetting = "engine.network.reachability";

class Reachability {
public:
    static NetworkReachability Current();
    // Any reachability counts: mobile data or local network.
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
};

class ReachabilityModule : public EngineModule {
public:
    NetworkReachability Current();
    void SetOverride(std::optional<NetworkReachability> reachability) { m_override = reachability; }
    // Replaces the device query (the default reads the network interfaces).
    void SetProbe(std::function<NetworkReachability()> probe);

private:
    std::optional<NetworkReachability> m_override;
    std::function<NetworkReachability()> m_probe;
    std::optional<NetworkReachability> m_cached;
    std::uint64_t m_cachedFrame = 0;
};

// The device query: interfaces named like cellular modems count as mobile data.
NetworkReachability ProbeNetworkInterfaces();

}  // namespace engine
