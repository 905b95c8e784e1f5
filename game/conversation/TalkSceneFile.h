#pragma once
// The walk over a talk-scene file: every element "scene" at any depth in
// document order, and each scene's element children in order.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/xml/XmlDocument.h"

struct TalkSceneChild {
    std::string name;  // the child element's name
    bool hasNameAttribute = false;
    std::string nameAttribute;  // its attribute "name"
    std::string text;           // its whole text content, untrimmed
};

// The same, seen in the parsed document.
struct TalkSceneChildView {
    std::string_view name;
    bool hasNameAttribute = false;
    std::string_view nameAttribute;
    std::string_view text;
    // The text was put together from several nodes and lives during the
    // call only; otherwise it stands in the parsed text.
    bool textJoined = false;
};

// Calls onChild for each element child of each scene (false stops the walk)
// and onSceneEnd after each scene's children. False when the text is not a
// well-formed document (nothing is walked then) or the walk was stopped;
// `fault` then says why, unless onChild already set it.
bool ForEachTalkSceneChild(std::string_view text,
                           const std::function<bool(const TalkSceneChild&)>& onChild,
                           const std::function<void()>& onSceneEnd, std::string& fault);

// The same walk without copies, for a reader that keeps what it reads: the
// text is parsed in `buffer` (text.size() bytes and one more), and the views
// point into it, valid as long as it is (but a joined text). The reader's
// calls are made inline: a file has tens of thousands of children.
template <class OnChild, class OnSceneEnd>
bool ForEachTalkSceneChildIn(std::string_view text, char* buffer, OnChild&& onChild,
                             OnSceneEnd&& onSceneEnd, std::string& fault);

// ---------------------------------------------------------------------------

namespace talk_scene_detail {

// Only elements have names in a document parsed so.
static_assert(!(engine::XmlDocument::kParseOptions &
                (pugi::parse_pi | pugi::parse_declaration | pugi::parse_doctype)));

// Whether a parsed name is the word, without measuring the name.
template <std::size_t N>
bool Is(const char* name, const char (&word)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name[i] != word[i]) return false;
    }
    return true;
}

inline bool IsText(pugi::xml_node_type type) {
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// The element's whole text when it is more than its one text node (or
// none); see InnerText.
std::string_view JoinedText(pugi::xml_node element, pugi::xml_node first, std::string& scratch,
                            bool& flat);

// Every text and CDATA node below the element, in document order. Nearly
// every child of a scene holds one text node, which is seen where it lies;
// `flat` turns false when an element lies below, which may be a scene.
inline std::string_view InnerText(pugi::xml_node element, std::string& scratch, bool& joined,
                                  bool& flat) {
    joined = false;
    const pugi::xml_node first = element.first_child();
    const pugi::xml_node_type firstType = first.type();
    if (firstType == pugi::node_null) return {};
    if (IsText(firstType) && first.next_sibling().type() == pugi::node_null) return first.value();
    joined = true;
    return JoinedText(element, first, scratch, flat);
}

template <class OnChild, class OnSceneEnd>
bool Walk(const engine::XmlDocument& document, OnChild& onChild, OnSceneEnd& onSceneEnd,
          std::string& fault) {
    if (!document.ok()) {
        fault = "not a well-formed document: " + document.error();
        return false;
    }

    std::string scratch;
    // Reads the scene's children; `flat` tells whether no element lies
    // deeper, so that the walk need not look inside for more scenes.
    // Each call into the parsed document is a library call, tens of
    // thousands a file: an element is told by its name alone.
    auto readScene = [&](pugi::xml_node scene, bool& flat) {
        flat = true;
        for (pugi::xml_node node = scene.first_child();; node = node.next_sibling()) {
            const char* name = node.name();
            if (!*name) {
                if (!node) break;
                continue;  // text or a comment
            }
            // The parse left the text where it lay, children in document
            // order: what the next few children read is fetched meanwhile.
            __builtin_prefetch(name + 384);
            TalkSceneChildView child;
            // Most children are objects: their name needs no measuring.
            if (Is(name, "object")) {
                child.name = "object";
            } else {
                child.name = name;
                if (child.name == "scene") flat = false;
            }
            // Most children have no attribute at all, and an object has its
            // name for its only one; a missing attribute's name is empty.
            const pugi::xml_attribute first = node.first_attribute();
            if (const char* firstName = first.name(); *firstName) {
                if (Is(firstName, "name")) {
                    child.hasNameAttribute = true;
                    child.nameAttribute = first.value();
                } else if (const pugi::xml_attribute attribute = node.attribute("name")) {
                    child.hasNameAttribute = true;
                    child.nameAttribute = attribute.value();
                }
            }
            child.text = InnerText(node, scratch, child.textJoined, flat);
            const TalkSceneChildView& view = child;
            if (!onChild(view)) {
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
        bool descend = true;  // a node that is no element has no child
        if (Is(node.name(), "scene")) {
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

}  // namespace talk_scene_detail

template <class OnChild, class OnSceneEnd>
bool ForEachTalkSceneChildIn(std::string_view text, char* buffer, OnChild&& onChild,
                             OnSceneEnd&& onSceneEnd, std::string& fault) {
    return talk_scene_detail::Walk(engine::XmlDocument::ParseInto(text, buffer), onChild,
                                   onSceneEnd, fault);
}
