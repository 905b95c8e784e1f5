#pragma once
// The walk over a talk-scene file: every element "scene" at any depth in
// document order, and each scene's element children in order.

#include <functional>
#include <string>
#include <string_view>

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
// point into it, valid as long as it is (but a joined text).
bool ForEachTalkSceneChildIn(std::string_view text, char* buffer,
                             const std::function<bool(const TalkSceneChildView&)>& onChild,
                             const std::function<void()>& onSceneEnd, std::string& fault);
