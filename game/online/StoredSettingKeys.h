#pragma once
// The stored settings the online flow keeps: the last avatar and progress
// records from the per-user service, the config address of the last login,
// and the first-start flag. Peers and earlier installs rely on these names.

inline constexpr const char* kCharacterPrefs = "character_playerprefs";
inline constexpr const char* kCharacterSavedFlagPrefs = "flagSaved_character_playerprefs";
inline constexpr const char* kUserResponsePrefs = "userresponse_playerprefs";
inline constexpr const char* kConfigUrlPrefs = "Config_URL";
inline constexpr const char* kLoginTokenPrefs = "login_token";
inline constexpr const char* kFirstStartKey = "TAVIK_SetFirstStart";
