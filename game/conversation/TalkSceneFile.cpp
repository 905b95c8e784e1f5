#include "game/conversation/TalkSceneFile.h"

#include "engine/xml/XmlDocument.h"

bool ForEachTalkSceneChild(std::string_view text,
                           const std::function<bool(const TalkSceneChild&)>& onChild,
                           const std::function<void()>& onSceneEnd, std::string& fault) {
    const engine::XmlDocument document = engine::XmlDocument::Parse(text);
    if (!document.ok()) {
        fault = "not a well-formed document: " + document.error();
        return false;
    }

    // Document order, at any depth.
    for (const engine::XmlNode& scene : document.ElementsByTag("scene")) {
        for (const engine::XmlNode& node : scene.ChildNodes()) {
            if (node.kind() != engine::XmlNode::Kind::Element) continue;
            TalkSceneChild child;
            child.name = node.name();
            const std::optional<std::string> name = node.Attribute("name");
            child.hasNameAttribute = name.has_value();
            child.nameAttribute = name.value_or("");
            child.text = node.innerText();
            if (!onChild(child)) {
                if (fault.empty()) fault = "reading stopped";
                return false;
            }
        }
        onSceneEnd();
    }
    return true;
}
