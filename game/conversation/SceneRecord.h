#pragma once
// One scene of a talk-scene file: a map from field key ("sceneName",
// "VoiceText", "OptionGotoA" ...) to its text value.

#include <map>
#include <string>

using SceneRecord = std::map<std::string, std::string, std::less<>>;
