#include "game/conversation/TalkSceneFile.h"

#include <pugixml.hpp>

namespace {

// The text of every descendant, in order: what the files call the value.
void CollectText(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            CollectText(child, out);
        }
    }
}

}  // namespace

bool ForEachTalkSceneChild(std::string_view text,
                           const std::function<bool(const TalkSceneChild&)>& onChild,
                           const std::function<void()>& onSceneEnd, std::string& fault) {
    pugi::xml_document document;
    // Whitespace-only text is part of a value, so it is kept.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        fault = std::string("not a well-formed document: ") + parsed.description() + " at byte " +
                std::to_string(parsed.offset);
        return false;
    }

    bool stopped = false;
    // Document order, at any depth.
    for (const pugi::xpath_node& found : document.select_nodes("//scene")) {
        const pugi::xml_node scene = found.node();
        for (const pugi::xml_node& node : scene.children()) {
            if (node.type() != pugi::node_element) continue;
            TalkSceneChild child;
            child.name = node.name();
            const pugi::xml_attribute name = node.attribute("name");
            child.hasNameAttribute = !name.empty();
            child.nameAttribute = name.value();
            CollectText(node, child.text);
            if (!onChild(child)) {
                stopped = true;
                break;
            }
        }
        if (stopped) break;
        onSceneEnd();
    }
    if (stopped && fault.empty()) fault = "reading stopped";
    return !stopped;
}
