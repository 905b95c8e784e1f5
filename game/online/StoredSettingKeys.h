#pragma once
// The stored settings the online flow keeps: the last avatar and progress
// records from the per-user service, the notebook copies, the config address
// of the last login, and the first-start flag. Peers and earlier installs
// rely on these names.

inline constexpr const char* kCharacterPrefs = "character_playerprefs";
inline constexpr const char* kCharacterSavedFlagPrefs = "flagSaved_character_playerprefs";
inline constexpr const char* kUserResponsePrefs = "userresponse_playerprefs";
// The "NoteBook" array of the last notebook read from or sent to the service.
inline constexpr const char* kNotebookPrefs = "notebook_playerprefs";
// Notebook blocks written while the earlier blocks were unknown, waiting to
// be sent merged into the notebook: {"<block>": [entries], ...}.
inline constexpr const char* kPendingNotebookPagePrefs = "notebookpage_pending_playerprefs";
inline constexpr const char* kConfigUrlPrefs = "Config_URL";
inline constexpr const char* kLoginTokenPrefs = "login_token";
inline constexpr const char* kFirstStartKey = "TAVIK_SetFirstStart";
