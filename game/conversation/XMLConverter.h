#pragma once
// An authoring aid: lists the scenes of the level 1 talk-scene files with
// the start of their voice text and their way back, for checking content.
// Nothing in the game calls it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

struct SceneObject {
    std::string sceneName;
    std::string voiceText;  // trimmed, at most 50 characters
    bool previousbuttonExist = false;
    std::string previousSceneName;
};

class XMLConverter : public engine::Component {
public:
    using TextAsset = std::optional<std::string>;
    std::vector<TextAsset> XMLslevel1, XMLslevel2, XMLslevel3, XMLslevel4, XMLslevel5, XMLslevel6,
        XMLslevel7;
    std::vector<SceneObject> sceneObjects;

    void LoadLevel1();
    void GenerateFromXML(std::string_view text);
};
