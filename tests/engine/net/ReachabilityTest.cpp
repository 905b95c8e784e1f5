/*
 * Checks how the reported network state is chosen among three sources: an override set in code, a
 * stored setting, and a probe of the device. The fixture replaces the probe with one that counts
 * its calls and returns a value the test can change. The device's answer is kept for the frame, so
 * a change of device shows only after a step.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/net/Reachability.h"
#include "support/EngineFixture.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;
using engine::ReachabilityModule;

class ReachabilityTest : public testing_support::EngineTest {
protected:
    ReachabilityTest() {
        // The probe reads the member when it is called, so a test can change the device after
        // construction.
        module().SetProbe([this] {
            ++m_probes;
            return m_device;
        });
    }
    ReachabilityModule& module() { return engine().GetModule<ReachabilityModule>(); }

    NetworkReachability m_device = NetworkReachability::ViaLocalNetwork;
    int m_probes = 0;
};

TEST_F(ReachabilityTest, OverrideBeatsSettingBeatsDevice) {
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ViaLocalNetwork);

    const std::pair<const char*, NetworkReachability> settings[] = {
        {"none", NetworkReachability::NotReachable},
        {"mobile", NetworkReachability::ViaMobileData},
        {"local", NetworkReachability::ViaLocalNetwork},
        {"garbage", NetworkReachability::ViaLocalNetwork},  // falls through to the device
    };
    m_device = NetworkReachability::ViaLocalNetwork;
    for (const auto& [value, expected] : settings) {
        engine::Prefs::SetString(engine::kReachabilitySetting, value);
        // No frame is stepped between the rounds, so a changed setting has to take effect at once,
        // unlike a changed device.
        EXPECT_EQ(Reachability::Current(), expected) << value;
    }

    engine::Prefs::SetString(engine::kReachabilitySetting, "none");
    module().SetOverride(NetworkReachability::ViaMobileData);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ViaMobileData);
    EXPECT_TRUE(Reachability::IsReachable());
    // Clearing the override brings back the setting "none", not the device's answer.
    module().SetOverride(std::nullopt);
    EXPECT_FALSE(Reachability::IsReachable());
}

TEST_F(ReachabilityTest, DeviceIsAskedAtMostOncePerFrame) {
    for (int i = 0; i < 5; ++i) Reachability::Current();
    EXPECT_EQ(m_probes, 1);

    m_device = NetworkReachability::NotReachable;
    EXPECT_TRUE(Reachability::IsReachable());  // same frame, same answer
    Step();
    EXPECT_FALSE(Reachability::IsReachable());
    EXPECT_EQ(m_probes, 2);
}

}  // namespace
