/*
 * Parses small XML texts and checks the node tree that comes out. Most tests share one talk-scene
 * sample, whose comments, stray text, blank text, entities and CDATA each serve a check further
 * down. The others build their own input, to try extreme nesting and malformed markup. A parse
 * reports failure through ok() and error() on the document, so the tests look at ok() or the error
 * text where failure is the point.
 */
#include <gtest/gtest.h>

#include "engine/xml/XmlDocument.h"

namespace {

using engine::XmlDocument;
using engine::XmlNode;

// A talk-scene file in the shape the conversation engine reads.
constexpr const char* kTalkScenes = R"(<?xml version="1.0" encoding="utf-8"?>
<scenes>
  <!-- level 1, the guide -->
  <scene>
    <sceneName>Guide_1_001</sceneName>
    <QuestionType>Statement</QuestionType>
    <!-- the voice line -->
    <object name="VoiceText">  Hello &amp; welcome, &lt;friend&gt; &#233;&#x1F600;  </object>
    <object name="Blank">   </object>
    stray text
    <object name="Mixed">a<b>b</b><![CDATA[<c>]]>d</object>
  </scene>
  <group>
    <scene><sceneName>Guide_1_002</sceneName></scene>
  </group>
  <scene/>
</scenes>
)";

// Reduces nodes to their names so that a whole child list can be compared at once. Comments and
// text appear as "#comment" and "#text".
std::vector<std::string> Names(const std::vector<XmlNode>& nodes) {
    std::vector<std::string> out;
    for (const XmlNode& n : nodes) out.push_back(n.name());
    return out;
}

TEST(XmlDocumentTest, ElementsByTagAtAnyDepthInDocumentOrder) {
    const auto doc = XmlDocument::Parse(kTalkScenes);
    ASSERT_TRUE(doc.ok()) << doc.error();
    const auto scenes = doc.ElementsByTag("scene");
    // The three are the direct child, the one inside group and the empty element at the end.
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[0].ElementsByTag("sceneName").at(0).innerText(), "Guide_1_001");
    EXPECT_EQ(scenes[1].ElementsByTag("sceneName").at(0).innerText(), "Guide_1_002");
    EXPECT_TRUE(scenes[2].ChildNodes().empty());
    EXPECT_EQ(doc.documentElement().name(), "scenes");
}

TEST(XmlDocumentTest, ChildNodesKeepCommentsAndTextInOrder) {
    const auto doc = XmlDocument::Parse(kTalkScenes);
    const auto children = doc.ElementsByTag("scene").at(0).ChildNodes();
    // The line breaks and indentation between elements yield no nodes; only the stray text makes a
    // "#text" entry.
    EXPECT_EQ(Names(children), (std::vector<std::string>{"sceneName", "QuestionType", "#comment",
                                                         "object", "object", "#text", "object"}));
    EXPECT_EQ(children[2].kind(), XmlNode::Kind::Comment);
    EXPECT_EQ(children[2].innerText(), " the voice line ");
    EXPECT_EQ(children[5].kind(), XmlNode::Kind::Text);
    EXPECT_NE(children[5].innerText().find("stray text"), std::string::npos);
}

TEST(XmlDocumentTest, InnerTextIsUntrimmedWithEntitiesDecoded) {
    const auto doc = XmlDocument::Parse(kTalkScenes);
    const auto objects = doc.ElementsByTag("object");
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].Attribute("name"), "VoiceText");
    // The outer spaces stay, and both decimal and hexadecimal character references become UTF-8
    // text.
    EXPECT_EQ(objects[0].innerText(), "  Hello & welcome, <friend> é😀  ");
    // Blank text that is an element's whole content is kept, unlike the blanks between elements.
    EXPECT_EQ(objects[1].innerText(), "   ");
    // Text is joined across the nested element and the CDATA section, whose "<c>" is taken
    // literally.
    EXPECT_EQ(objects[2].innerText(), "ab<c>d");
    // A missing attribute gives no value, which differs from an empty one.
    EXPECT_EQ(objects[0].Attribute("missing"), std::nullopt);
}

TEST(XmlDocumentTest, ADocumentNestedThousandsDeepIsSearchedWithoutRecursion) {
    // Deep enough that one call per level could exhaust the stack.
    constexpr int kDepth = 100000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "<scene>";
    text += "x";
    for (int i = 0; i < kDepth; ++i) text += "</scene>";
    const XmlDocument doc = XmlDocument::Parse(text);
    ASSERT_TRUE(doc.ok()) << doc.error();
    const auto scenes = doc.ElementsByTag("scene");
    ASSERT_EQ(scenes.size(), static_cast<std::size_t>(kDepth));
    EXPECT_EQ(scenes.front().innerText(), "x");
    // The outermost and the innermost element give the same text, since innerText gathers from all
    // levels below.
    EXPECT_EQ(scenes.back().innerText(), "x");
}

TEST(XmlDocumentTest, MalformedDocumentsReportWhere) {
    // In turn: empty input, a closing tag that skips an open element, an attribute value without
    // its closing quote, and text without an element.
    for (const char* text : {"", "<scenes><scene></scenes>", "<a b=\"1></a>", "no markup"}) {
        const auto doc = XmlDocument::Parse(text);
        EXPECT_FALSE(doc.ok()) << text;
        EXPECT_FALSE(doc.error().empty());
    }
    const auto doc = XmlDocument::Parse("<scenes>\n  <scene>\n</scenes>");
    EXPECT_NE(doc.error().find("line 3"), std::string::npos) << doc.error();
}

}  // namespace
