#include "game/conversation/TalkSceneFile.h"

#include <cstring>

#include "engine/xml/XmlDocument.h"

namespace {

bool IsText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Every text and CDATA node below the element, in document order. Nearly
// every child of a scene holds one text node, which is seen where it lies.
std::string_view InnerText(pugi::xml_node element, std::string& scratch) {
    const pugi::xml_node first = element.first_child();
    if (!first) return {};
    if (!first.next_sibling() && IsText(first)) return first.value();
    scratch.clear();
    // Without recursion, so that deep nesting cannot exhaust the stack.
    pugi::xml_node node = first;
    while (node) {
        if (IsText(node)) scratch += node.value();
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != element && !node.next_sibling()) node = node.parent();
        if (node == element) break;
        node = node.next_sibling();
    }
    return scratch;
}

}  // namespace

bool ForEachTalkSceneChildView(std::string_view text,
                               const std::function<bool(const TalkSceneChildView&)>& onChild,
                               const std::function<void()>& onSceneEnd, std::string& fault) {
    const engine::XmlDocument document = engine::XmlDocument::Parse(text);
    if (!document.ok()) {
        fault = "not a well-formed document: " + document.error();
        return false;
    }

    std::string scratch;
    auto readScene = [&](pugi::xml_node scene) {
        for (pugi::xml_node node = scene.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element) continue;
            const pugi::xml_attribute name = node.attribute("name");
            TalkSceneChildView child;
            child.name = node.name();
            child.hasNameAttribute = static_cast<bool>(name);
            child.nameAttribute = name.value();
            child.text = InnerText(node, scratch);
            if (!onChild(child)) {
                if (fault.empty()) fault = "reading stopped";
                return false;
            }
        }
        onSceneEnd();
        return true;
    };

    // Scenes at any depth in document order: a scene is read when the walk
    // first reaches it, then the walk goes on inside it.
    const pugi::xml_node root = document.native();
    pugi::xml_node node = root.first_child();
    while (node) {
        const bool element = node.type() == pugi::node_element;
        if (element && std::strcmp(node.name(), "scene") == 0 && !readScene(node)) return false;
        if (element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        if (node == root) break;
        node = node.next_sibling();
    }
    return true;
}

bool ForEachTalkSceneChild(std::string_view text,
                           const std::function<bool(const TalkSceneChild&)>& onChild,
                           const std::function<void()>& onSceneEnd, std::string& fault) {
    return ForEachTalkSceneChildView(
        text,
        [&](const TalkSceneChildView& view) {
            TalkSceneChild child;
            child.name = view.name;
            child.hasNameAttribute = view.hasNameAttribute;
            child.nameAttribute = view.nameAttribute;
            child.text = view.text;
            return onChild(child);
        },
        onSceneEnd, fault);
}
