/*
 * Loads UTF-8 XML into a pugixml tree and answers queries on it. Parse and ParseInto differ in who
 * owns the characters, but both record Fault's message, whose emptiness is what ok() tests. The
 * nodes handed out share ownership of the document, so they can outlive the XmlDocument. Text
 * collection and tag search both go through WalkBelow, which steps along parent and sibling links.
 */
#include "engine/xml/XmlDocument.h"

#include <algorithm>

namespace engine {

namespace {

constexpr unsigned kParseOptions = XmlDocument::kParseOptions;

// Visits every node below root in document order without recursion, so a
// document nested thousands of levels deep cannot exhaust the stack. visit
// returns whether to go down into the node's children.
template <class Visit>
void WalkBelow(pugi::xml_node root, Visit visit) {
    pugi::xml_node node = root.first_child();
    while (node) {
        if (visit(node) && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        // Back at root means that all below it has been seen. Stepping on would run into root's
        // own siblings, which are not part of the walk.
        if (node == root) break;
        node = node.next_sibling();
    }
}

void CollectText(pugi::xml_node node, std::string& out) {
    WalkBelow(node, [&](pugi::xml_node child) {
        const auto type = child.type();
        // Comments add nothing: "<a>x<!--y--><b>z</b></a>" gives "xz".
        if (type == pugi::node_pcdata || type == pugi::node_cdata) out += child.value();
        return type == pugi::node_element;
    });
}

void CollectByTag(pugi::xml_node node, std::string_view tag, std::vector<pugi::xml_node>& out) {
    WalkBelow(node, [&](pugi::xml_node child) {
        if (child.type() != pugi::node_element) return false;
        // The name must match exactly, case and any prefix included. The starting node itself is
        // not tested.
        if (tag == child.name()) out.push_back(child);
        return true;
    });
}

// Line and column of a byte offset, for messages a content author can act on.
std::string Where(std::string_view text, std::ptrdiff_t offset) {
    // Clamped so that an offset outside the text cannot move the iterator past either end.
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, text.size());
    const auto line = std::count(text.begin(), end, '\n') + 1;
    const auto lastBreak = std::find(std::make_reverse_iterator(end), text.rend(), '\n');
    // For "ab\ncd" and offset 4, one break lies before it, so the line is 2; the last line starts
    // at 3, so the column is 2. Columns count bytes, not characters.
    const auto column = std::distance(lastBreak.base(), end) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// What is wrong with a parse of the text, "" when nothing is.
std::string Fault(const pugi::xml_parse_result& parsed, const pugi::xml_document& document,
                  std::string_view text) {
    if (!parsed) return std::string(parsed.description()) + " at " + Where(text, parsed.offset);
    if (!document.document_element()) return "no root element";
    return {};
}

}  // namespace

XmlNode::Kind XmlNode::kind() const {
    switch (m_node.type()) {
        case pugi::node_element:
            return Kind::Element;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return Kind::Text;
        case pugi::node_comment:
            return Kind::Comment;
        // An empty node lands here too, so its name() is "".
        default:
            return Kind::Other;
    }
}

std::string XmlNode::name() const {
    switch (kind()) {
        case Kind::Element:
            return m_node.name();
        case Kind::Text:
            return "#text";
        case Kind::Comment:
            return "#comment";
        case Kind::Other:
            break;
    }
    return {};
}

std::string XmlNode::innerText() const {
    if (kind() != Kind::Element) return m_node.value();
    std::string out;
    CollectText(m_node, out);
    return out;
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    for (pugi::xml_attribute a : m_node.attributes()) {
        if (name == a.name()) return std::string(a.value());
    }
    // An absent attribute gives nullopt, while a="" gives an empty string, so callers can tell
    // them apart.
    return std::nullopt;
}

std::vector<XmlNode> XmlNode::ChildNodes() const {
    std::vector<XmlNode> out;
    for (pugi::xml_node child : m_node.children()) out.push_back(XmlNode(m_document, child));
    return out;
}

std::vector<XmlNode> XmlNode::ElementsByTag(std::string_view tag) const {
    std::vector<pugi::xml_node> found;
    CollectByTag(m_node, tag, found);
    std::vector<XmlNode> out;
    out.reserve(found.size());
    for (pugi::xml_node n : found) out.push_back(XmlNode(m_document, n));
    return out;
}

XmlDocument XmlDocument::Parse(std::string_view text) {
    XmlDocument result;
    result.m_document = std::make_shared<pugi::xml_document>();
    // load_buffer makes its own copy, so the caller's text may go away after the call.
    const pugi::xml_parse_result parsed = result.m_document->load_buffer(
        text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    result.m_error = Fault(parsed, *result.m_document, text);
    return result;
}

XmlDocument XmlDocument::ParseInto(std::string_view text, char* buffer) {
    XmlDocument result;
    result.m_document = std::make_shared<pugi::xml_document>();
    // The two ranges must not overlap. Parsing in place rewrites the buffer, which is why Fault
    // counts lines in the untouched text.
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = '\0';
    const pugi::xml_parse_result parsed = result.m_document->load_buffer_inplace(
        buffer, text.size(), kParseOptions, pugi::encoding_utf8);
    result.m_error = Fault(parsed, *result.m_document, text);
    return result;
}

// Needs a document made by Parse or ParseInto. If there is no root element, the node tests false.
XmlNode XmlDocument::documentElement() const {
    return XmlNode(m_document, m_document->document_element());
}

std::vector<XmlNode> XmlDocument::ElementsByTag(std::string_view tag) const {
    // Starts at the document node, above the root element, so the root itself can match.
    return XmlNode(m_document, *m_document).ElementsByTag(tag);
}

}  // namespace engine
