#include "game/conversation/TalkSceneFile.h"

#include <cstring>

#include "engine/xml/XmlDocument.h"

namespace {

bool IsName(const char* text) {
    return text[0] == 'n' && text[1] == 'a' && text[2] == 'm' && text[3] == 'e' && text[4] == 0;
}

bool IsText(pugi::xml_node_type type) {
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// Every text and CDATA node below the element, in document order. Nearly
// every child of a scene holds one text node, which is seen where it lies;
// `flat` turns false when an element lies below, which may be a scene.
std::string_view InnerText(pugi::xml_node element, std::string& scratch, bool& joined,
                           bool& flat) {
    joined = false;
    const pugi::xml_node first = element.first_child();
    const pugi::xml_node_type firstType = first.type();
    if (firstType == pugi::node_null) return {};
    if (IsText(firstType) && first.next_sibling().type() == pugi::node_null) return first.value();
    joined = true;
    scratch.clear();
    // Without recursion, so that deep nesting cannot exhaust the stack.
    pugi::xml_node node = first;
    while (node) {
        const pugi::xml_node_type type = node.type();
        if (IsText(type)) scratch += node.value();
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

bool Walk(const engine::XmlDocument& document,
          const std::function<bool(const TalkSceneChildView&)>& onChild,
          const std::function<void()>& onSceneEnd, std::string& fault) {
    if (!document.ok()) {
        fault = "not a well-formed document: " + document.error();
        return false;
    }

    std::string scratch;
    // Reads the scene's children; `flat` tells whether no element lies
    // deeper, so that the walk need not look inside for more scenes.
    auto readScene = [&](pugi::xml_node scene, bool& flat) {
        flat = true;
        for (pugi::xml_node node = scene.first_child();; node = node.next_sibling()) {
            const pugi::xml_node_type type = node.type();
            if (type == pugi::node_null) break;
            if (type != pugi::node_element) continue;
            TalkSceneChildView child;
            child.name = node.name();
            if (child.name == "scene") flat = false;
            // Most children have no attribute at all, and an object has its
            // name for its only one.
            if (const pugi::xml_attribute first = node.first_attribute()) {
                const pugi::xml_attribute name = IsName(first.name()) ? first : node.attribute("name");
                child.hasNameAttribute = static_cast<bool>(name);
                child.nameAttribute = name.value();
            }
            child.text = InnerText(node, scratch, child.textJoined, flat);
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
        bool descend = node.type() == pugi::node_element;
        if (descend && std::strcmp(node.name(), "scene") == 0) {
            bool flat = true;
            if (!readScene(node, flat)) return false;
            descend = !flat;
        }
        if (descend && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        if (node == root) break;
        node = node.next_sibling();
    }
    return true;
}

}  // namespace

bool ForEachTalkSceneChildIn(std::string_view text, char* buffer,
                             const std::function<bool(const TalkSceneChildView&)>& onChild,
                             const std::function<void()>& onSceneEnd, std::string& fault) {
    return Walk(engine::XmlDocument::ParseInto(text, buffer), onChild, onSceneEnd, fault);
}

bool ForEachTalkSceneChild(std::string_view text,
                           const std::function<bool(const TalkSceneChild&)>& onChild,
                           const std::function<void()>& onSceneEnd, std::string& fault) {
    return Walk(
        engine::XmlDocument::Parse(text),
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
