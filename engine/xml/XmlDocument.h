#pragma once
// XML documents read with pugixml, in the shape the conversation files need:
// elements by tag anywhere in the document, the child nodes of an element in
// order (elements, comments and text), attributes by name and the untrimmed
// text content with entities decoded.
//
// Blank text between elements (indentation) is not kept as a node; an element
// whose whole content is blank keeps it, so "<v>  </v>" reads as two blanks.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace engine {

class XmlNode {
public:
    enum class Kind { Element, Text, Comment, Other };

    XmlNode() = default;

    explicit operator bool() const { return static_cast<bool>(m_node); }
    Kind kind() const;
    // The tag of an element; "#text" and "#comment" for those nodes.
    std::string name() const;
    // The text of every text and CDATA node below, in document order, as it
    // stands (no trimming); for a comment or text node its own text.
    std::string innerText() const;
    std::optional<std::string> Attribute(std::string_view name) const;
    std::vector<XmlNode> ChildNodes() const;
    // Elements below this node with the tag, at any depth, in document order.
    std::vector<XmlNode> ElementsByTag(std::string_view tag) const;

private:
    friend class XmlDocument;
    XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
        : m_document(std::move(document)), m_node(node) {}

    // Keeps the document alive as long as one of its nodes is held.
    std::shared_ptr<const pugi::xml_document> m_document;
    pugi::xml_node m_node;
};

class XmlDocument {
public:
    // How every document is parsed: comments kept, no processing
    // instructions, declarations or doctypes as nodes, so that an element is
    // the only kind of node with a name.
    static constexpr unsigned kParseOptions =
        pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata_single;

    // Parses the text; on failure ok() is false and error() says where and why.
    static XmlDocument Parse(std::string_view text);
    // Copies the text into `buffer` (text.size() bytes and one more for a
    // terminating zero) and parses it there: the document's names and
    // values point into the buffer, which must outlive what reads them.
    // A fault is located in `text`.
    static XmlDocument ParseInto(std::string_view text, char* buffer);

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    XmlNode documentElement() const;
    std::vector<XmlNode> ElementsByTag(std::string_view tag) const;
    // The parsed document itself, for a reader of large files that walks it
    // without making node wrappers.
    const pugi::xml_document& native() const { return *m_document; }

private:
    std::shared_ptr<pugi::xml_document> m_document;
    std::string m_error;
};

}  // namespace engine
