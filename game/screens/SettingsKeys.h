#pragma once
// The player's preferences in the stored settings. Integers read as 0 when
// missing; the sensitivity reads as 50.

namespace settings_keys {

inline constexpr const char* kSoundOff = "playerprefs_SoundOff";        // 1: music paused
inline constexpr const char* kLeftHanded = "playerprefs_LeftHanded";    // 1: left-handed sticks
inline constexpr const char* kCamInverted = "playerprefs_CamInverted";  // 0: inverted look axis
inline constexpr const char* kCamSensitivity = "playerprefs_CamSensitivity";
inline constexpr int kLeftHandedOn = 1;
inline constexpr float kDefaultSensitivity = 50.f;

}  // namespace settings_keys
