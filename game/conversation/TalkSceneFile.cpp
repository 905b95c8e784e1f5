/*
 * Gathers the text of elements that hold more than a single text node, and offers the scene walk
 * to callers that want strings of their own instead of views.
 */
#include "game/conversation/TalkSceneFile.h"

namespace talk_scene_detail {

std::string_view JoinedText(pugi::xml_node element, pugi::xml_node first, std::string& scratch,
                            bool& flat) {
    scratch.clear();
    // Without recursion, so that deep nesting cannot exhaust the stack.
    pugi::xml_node node = first;
    // With "a", an element holding "c", and "d" below it, the result is "acd". The climb back
    // stops at `element`, so its siblings are not read.
    while (node) {
        const pugi::xml_node_type type = node.type();
        if (IsText(type)) scratch += node.value();
        // Even an empty element counts, as it may itself be a scene that the walk must visit.
        if (type == pugi::node_element) flat = false;
        if (type == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != element && !node.next_sibling()) node = node.parent();
        if (node == element) break;
        node = node.next_sibling();
    }
    return scratch;
}

}  // namespace talk_scene_detail

bool ForEachTalkSceneChild(std::string_view text,
                           const std::function<bool(const TalkSceneChild&)>& onChild,
                           const std::function<void()>& onSceneEnd, std::string& fault) {
    // A joined text lives in a buffer that the next one reuses, so each child is copied before it
    // is handed on.
    auto copying = [&](const TalkSceneChildView& view) {
        TalkSceneChild child;
        child.name = view.name;
        child.hasNameAttribute = view.hasNameAttribute;
        child.nameAttribute = view.nameAttribute;
        child.text = view.text;
        return onChild(child);
    };
    auto sceneEnd = [&] { onSceneEnd(); };
    return talk_scene_detail::Walk(engine::XmlDocument::Parse(text), copying, sceneEnd, fault);
}
