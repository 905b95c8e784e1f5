/*
 * Reads talk-scene texts into sceneObjects. GenerateFromXML hands ForEachTalkSceneChild two
 * callbacks: the first fills a scratch scene from the children it knows, the second moves that
 * scene to the list and starts a blank one. Results are appended, so a second LoadLevel1 lists the
 * same scenes again.
 */
#include "game/conversation/XMLConverter.h"

#include <cctype>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/conversation/TalkSceneFile.h"

ENGINE_REGISTER_COMPONENT(XMLConverter);

namespace {

std::string Trimmed(std::string_view text) {
    // The cast matters: isspace is undefined for negative values, which UTF-8 bytes above 127
    // become where char is signed.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// The first `count` characters of a UTF-8 text, never cutting one in two.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // Cuts at the lead byte after the last wanted character, so that character keeps all its
        // bytes: "éa" with a count of 1 is cut at byte 2.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

}  // namespace

void XMLConverter::LoadLevel1() {
    // An unset asset becomes an empty text, which is logged and skipped while the remaining files
    // are still read.
    for (const TextAsset& file : XMLslevel1) GenerateFromXML(file ? *file : std::string());
}

void XMLConverter::GenerateFromXML(std::string_view text) {
    if (text.empty()) {
        engine::Log::Error("There's no file asset to load.");
        return;
    }
    SceneObject scene;
    std::string fault;
    const bool read = ForEachTalkSceneChild(
        text,
        [&](const TalkSceneChild& child) {
            if (child.name == "sceneName") {
                scene.sceneName = child.text;
            } else if (child.name == "object" && child.nameAttribute == "VoiceText") {
                scene.voiceText = FirstCharacters(Trimmed(child.text), 50);
            } else if (child.name == "object" && child.nameAttribute == "PreviousbuttonExist") {
                scene.previousbuttonExist = child.text == "yes";
            } else if (child.name == "object" && child.nameAttribute == "PreviousSceneName") {
                scene.previousSceneName = child.text;
            }
            return true;
        },
        [&] {
            sceneObjects.push_back(std::move(scene));
            // A fresh scene keeps values from leaking into a following scene that lacks some of
            // these children.
            scene = SceneObject{};
        },
        fault);
    if (!read) engine::Log::Error("<TalkScene_Error>: talk-scene file not read: " + fault);
}
