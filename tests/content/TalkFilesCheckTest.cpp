// Checks the talk-scene files as the conversation runner will meet them: each
// file is one the runner reads for its level, each scene keeps every field it
// was written with, and every link leads somewhere the player can go on from.
// A failure names the file, the scene and the field.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/conversation/ScriptSwitchTable.h"

namespace {

namespace fs = std::filesystem;

// One talk scene as read: the bare file name, the scene's name and its fields by name. The
// question type is added under "QuestionType" as one more entry, so a walk over the fields has to
// pass over it.
struct Scene {
    std::string file;
    std::string name;
    std::map<std::string, std::string> fields;
};

// The speakers whose files the runner reads at each level.
std::set<std::string> SpeakersOf(int level) {
    std::set<std::string> speakers{"guide", "mentor", "hope"};
    static const std::map<int, std::vector<std::string>> kLevelSpeakers{
        {1, {"guardian", "cavenpc", "traveller"}},
        {2, {"cass", "fire", "yeti", "fire2"}},
        {3, {"firespirit", "npc", "npc2", "cass"}},
        {4, {"darro", "taviks", "cass"}},
        {5, {"swampguy"}},
        {6, {"WomanoftheBridgeland", "templeGudian", "cass"}},
        {7, {"npc", "guard", "player", "cass", "darro", "fireman", "kog"}},
    };
    // at() throws for a level outside the table, so the levels the tests run over must stay within
    // its keys.
    for (const std::string& s : kLevelSpeakers.at(level)) speakers.insert(s);
    return speakers;
}

// The fixed field names a question type keeps. An unknown type yields the empty set, which
// ReadScene takes as the sign that the type is wrong. The numbered fields of a MultiChoice are not
// listed here; QuestionFieldNumber recognises those.
const std::set<std::string>& KeysOf(const std::string& type) {
    static const std::set<std::string> kCommon{
        "VoiceText",         "NonVoiceText",     "VoiceStartTime",      "VoiceEndTime",
        "NextSceneName",     "PreviousSceneName", "NextbuttonExist",    "PreviousbuttonExist",
        "ObjectAnimation"};
    static const std::map<std::string, std::set<std::string>> kByType = [] {
        std::map<std::string, std::set<std::string>> byType;
        // The keys are taken by value, so each type extends its own copy and the common set stays
        // as it is.
        auto with = [](std::set<std::string> keys, std::initializer_list<const char*> more) {
            for (const char* k : more) keys.insert(k);
            return keys;
        };
        byType["Statement"] = with(kCommon, {"AudioName", "CameraID", "InteractObjectsHeadTo",
                                             "OtherObjAnimation"});
        byType["NonVoiceStatement"] = kCommon;
        byType["MultiChoice"] = with(kCommon, {"QuestionNumber"});
        byType["SubMultiChoiceQuestion"] =
            with(kCommon, {"AudioName", "CameraID", "InteractObjectsHeadTo", "OptionA", "OptionB",
                           "OptionC", "OptionD", "OptionGotoA", "OptionGotoB", "OptionGotoC",
                           "OptionGotoD"});
        return byType;
    }();
    // Static because the function returns a reference, which must outlive the call.
    static const std::set<std::string> kNone;
    auto it = kByType.find(type);
    return it == kByType.end() ? kNone : it->second;
}

// A MultiChoice question field ("Question3", "Q3OptionB"): its question number, else 0.
int QuestionFieldNumber(const std::string& key) {
    // Reads the digits from the given place and leaves end just past them. No digits or a leading
    // zero gives 0, so "Question03" is not a question field.
    auto digitsAt = [&](std::size_t from, std::size_t& end) {
        end = from;
        while (end < key.size() && std::isdigit(static_cast<unsigned char>(key[end]))) ++end;
        if (end == from || key[from] == '0') return 0;
        return std::stoi(key.substr(from, end - from));
    };
    std::size_t end = 0;
    if (key.rfind("Question", 0) == 0 && key != "QuestionNumber") {
        const int k = digitsAt(8, end);
        // The digits must run to the end of the key: "Question3" gives 3, "Question3a" gives 0.
        return end == key.size() ? k : 0;
    }
    if (key.rfind("Q", 0) == 0) {
        const int k = digitsAt(1, end);
        const std::string rest = key.substr(end);
        // For "Q3OptionB" the digits end at position 2, and the rest, "OptionB", has seven
        // characters with a letter from A to D at the end, so the result is 3.
        if (rest.size() == 7 && rest.rfind("Option", 0) == 0 && rest[6] >= 'A' && rest[6] <= 'D')
            return k;
    }
    return 0;
}

// Reads a level's whole folder in the constructor and then answers questions about its scenes,
// names and speakers. Faults in the content are collected as text rather than asserted on the
// spot, so one run can report them together.
class TalkFiles {
public:
    explicit TalkFiles(int level) : m_level(level) {
        const fs::path folder =
            fs::path(CONTENT_DIR) / "resources" / "LevelData" / ("Level " + std::to_string(level));
        if (!fs::is_directory(folder)) {
            Problem(folder.filename().string(), "", "the level has no talk files");
            return;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
        // The directory is listed in no particular order. Sorting keeps the report the same from
        // run to run, and also which of two scenes with one name is reported as the second.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) Read(file);
    }

    void Problem(const std::string& file, const std::string& scene, const std::string& what) {
        m_problems.push_back("Level " + std::to_string(m_level) + "/" + file +
                             (scene.empty() ? "" : ", scene \"" + scene + "\"") + ": " + what);
    }

    const std::vector<Scene>& scenes() const { return m_scenes; }
    const std::vector<std::string>& problems() const { return m_problems; }
    bool HasScene(const std::string& name) const { return m_names.count(name) > 0; }
    bool HasFile(const std::string& speaker) const { return m_files.count(speaker) > 0; }
    int level() const { return m_level; }

private:
    void Read(const fs::path& path) {
        const std::string file = path.filename().string();
        const std::string suffix = "_" + std::to_string(m_level) + ".xml";
        // The speaker is what stands before the level's suffix: at level 2, "fire2_2.xml" loses
        // "_2.xml" and leaves "fire2". A name that does not end in the suffix, or is nothing but
        // the suffix, leaves an empty speaker and is refused below.
        const std::string speaker = file.size() > suffix.size() &&
                                            file.compare(file.size() - suffix.size(), suffix.size(),
                                                         suffix) == 0
                                        ? file.substr(0, file.size() - suffix.size())
                                        : "";
        if (speaker.empty() || SpeakersOf(m_level).count(speaker) == 0) {
            Problem(file, "", "no speaker of this level reads this file");
            return;
        }
        // Recorded before parsing, so a guide file that is not well-formed is reported as such and
        // not as missing too.
        m_files.insert(speaker);

        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_file(path.c_str());
        if (!parsed) {
            Problem(file, "", std::string("not well-formed: ") + parsed.description());
            return;
        }
        const pugi::xpath_node_set found = document.select_nodes("//scene");
        if (found.empty()) Problem(file, "", "holds no scene");
        for (const pugi::xpath_node& node : found) ReadScene(file, node.node());
    }

    void ReadScene(const std::string& file, const pugi::xml_node& element) {
        Scene scene;
        scene.file = file;
        std::string type;
        // A first pass for the name and the type alone, since the second pass needs both: the name
        // for its messages and the type to tell which fields are kept.
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string tag = child.name();
            if (tag == "sceneName") scene.name = child.text().get();
            if (tag == "QuestionType") type = child.text().get();
        }
        const std::string where = scene.name;
        if (scene.name.empty()) Problem(file, "", "a scene without a name");
        // With an unknown type the set of kept names is empty, so each named field of the scene is
        // reported as dropped as well.
        if (KeysOf(type).empty()) Problem(file, where, "question type \"" + type + "\" is none of the four");

        // Follows the order in the file: although the type is known from the first pass, a field
        // standing before it is still a problem.
        bool typeSeen = false;
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string tag = child.name();
            if (tag == "QuestionType") typeSeen = true;
            if (tag != "object") continue;
            const pugi::xml_attribute key = child.attribute("name");
            if (!key) {
                Problem(file, where, "a field without a name");
                continue;
            }
            const std::string name = key.value();
            if (!typeSeen) Problem(file, where, "field \"" + name + "\" comes before the question type");
            // Numbered fields count for a MultiChoice only; in another type "Question3" is a
            // dropped field.
            const int question = type == "MultiChoice" ? QuestionFieldNumber(name) : 0;
            const bool taken = KeysOf(type).count(name) > 0 || question > 0;
            if (!taken) Problem(file, where, "field \"" + name + "\" is dropped by its question type");
            if (question > 0) {
                // Fields are stored in file order, so the count must stand before the questions it
                // covers. With a count of 3, "Q3OptionB" passes and "Question4" is reported; a
                // count that is not a number reads as 0 and covers none.
                const auto count = scene.fields.find("QuestionNumber");
                if (count == scene.fields.end() || question > std::atoi(count->second.c_str()))
                    Problem(file, where, "field \"" + name + "\" is not under the question count");
            }
            if (scene.fields.count(name)) Problem(file, where, "field \"" + name + "\" comes twice");
            // When a field comes twice, the later value replaces the earlier one after the report.
            scene.fields[name] = child.text().get();
        }
        // The insert fails when the name is already held, by this file or one read earlier. Scenes
        // without a name were reported above and stay out of the set, so an empty string never
        // matches a scene.
        if (!scene.name.empty() && !m_names.insert(scene.name).second)
            Problem(file, where, "another scene of this level has the same name");
        // Stored after the loop so that it cannot be taken for a repeated field.
        scene.fields["QuestionType"] = type;
        m_scenes.push_back(std::move(scene));
    }

    int m_level;
    std::set<std::string> m_files;
    std::set<std::string> m_names;
    std::vector<Scene> m_scenes;
    std::vector<std::string> m_problems;
};

// Where a link may hand control to a component: the table's row must find it
// from this level's conversation, and the way the link is taken must enable it.
std::string HandOffProblem(const std::string& component, const std::string& field, int level) {
    // The result is the rest of a sentence for the report, or an empty string when the hand-off
    // works.
    const game::SwitchRow* row = game::FindSwitchRow(component);
    if (!row) return "hands control to \"" + component + "\", which no switch enables";
    // True for the four answer links, false for the Next and Previous links.
    const bool isAnswer = field.rfind("OptionGoto", 0) == 0;
    switch (row->target) {
        case game::SwitchTarget::LettersMiniGame:
            if (!isAnswer) return "opens \"" + component + "\" outside an answer, where nothing opens it";
            return "";
        case game::SwitchTarget::Goodbye:
            // Only the Previous link is refused here; "GoodbyeQuit" passes as a Next link or an
            // answer.
            if (component == "GoodbyeQuit" && field == "PreviousSceneName")
                return "\"GoodbyeQuit\" as a Previous link enables nothing";
            return "";
        case game::SwitchTarget::OwnObject:
            return "";
        case game::SwitchTarget::CutSceneOnOwnL1GUI:
        case game::SwitchTarget::LevelObject:
        case game::SwitchTarget::LevelObjectRerun:
            // These targets are tied to one level's interface: from level 3 the row must name
            // "L3GUI".
            if (row->object != "L" + std::to_string(level) + "GUI")
                return "hands control to \"" + component + "\", which lives on " +
                       std::string(row->object) + ", not on this level's interface";
            return "";
    }
    // Reached only by a target that none of the cases covers.
    return "";
}

class TalkFilesCheck : public ::testing::TestWithParam<int> {};

// Adds the problems of links and field values to those found while reading, then fails once at the
// end with the full list.
TEST_P(TalkFilesCheck, EveryFileIsReadEveryFieldKeptAndEveryLinkLeadsOn) {
    const int level = GetParam();
    TalkFiles files(level);
    std::vector<std::string> problems = files.problems();
    auto problem = [&](const Scene& scene, const std::string& what) {
        problems.push_back("Level " + std::to_string(level) + "/" + scene.file + ", scene \"" +
                           scene.name + "\": " + what);
    };

    if (!files.HasFile("guide")) problems.push_back("Level " + std::to_string(level) + ": no guide file");

    static const char* const kLinks[] = {"NextSceneName", "PreviousSceneName", "OptionGotoA",
                                         "OptionGotoB",   "OptionGotoC",       "OptionGotoD"};
    for (const Scene& scene : files.scenes()) {
        for (const char* field : kLinks) {
            const auto it = scene.fields.find(field);
            // An absent or empty link is allowed and simply leads nowhere.
            if (it == scene.fields.end() || it->second.empty()) continue;
            const std::string& value = it->second;
            const std::string where = std::string(field) + " \"" + value + "\"";
            // The first four characters tell the kind of link, so a shorter value cannot be
            // sorted.
            if (value.size() < 4) {
                problem(scene, where + " is too short to be a link");
                continue;
            }
            const std::string prefix = value.substr(0, 4);
            const bool isAnswer = std::string(field).rfind("OptionGoto", 0) == 0;
            if (prefix == "Imag") {
                const std::string trouble = HandOffProblem(value.substr(4), field, level);
                if (!trouble.empty()) problem(scene, where + " " + trouble);
            } else if (prefix == "Text" || !isAnswer) {
                // Next and Previous may name a scene with or without the prefix: "TextGuideScene2"
                // and "GuideScene2" both look for "GuideScene2". An answer needs the prefix, and a
                // bare scene name there falls to the last branch.
                const std::string target = prefix == "Text" ? value.substr(4) : value;
                if (!files.HasScene(target))
                    problem(scene, where + " leads to no scene of this level");
            } else {
                problem(scene, where + " is neither a \"Text\" nor an \"Imag\" link");
            }
        }
        // A record answers every query for any of its values, so a value
        // that is another scene's name would take that scene's queries over.
        for (const auto& [key, value] : scene.fields) {
            // The type entry was added by the reader, and a value equal to the scene's own name
            // takes no other scene's queries.
            if (key == "QuestionType" || value == scene.name) continue;
            if (files.HasScene(value))
                problem(scene, "field \"" + key + "\" holds the name of scene \"" + value +
                                   "\" and would answer its queries");
        }
    }

    std::string report;
    for (const std::string& p : problems) report += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << report;
}

// The guide's first and return scenes of every level.
TEST_P(TalkFilesCheck, TheGuideStartsAndReturnsAtScenesOfItsFile) {
    static const std::map<int, std::pair<std::string, std::string>> kGuide{
        {1, {"GuideScene1", "GuideScene13"}},     {2, {"L2GuideScene1", "L2GuideScene13"}},
        {3, {"L3GuideScene1", "L3GuideScene14"}}, {4, {"L4GuideScene1", "L4GuideScene17"}},
        {5, {"L5GuideScene1", "L5GuideScene18"}}, {6, {"L6GuideScene1", "L6GuideScene11"}},
        {7, {"L7GuideScene1", "L7GuideScene11"}}};
    const int level = GetParam();
    // Problems met while reading are left to the test above; here only the scenes matter.
    TalkFiles files(level);
    const auto& [first, back] = kGuide.at(level);
    for (const std::string& name : {first, back}) {
        bool inGuideFile = false;
        // Name and file must both match, so a scene of that name in another speaker's file does
        // not count.
        for (const Scene& scene : files.scenes())
            inGuideFile |= scene.name == name && scene.file == "guide_" + std::to_string(level) + ".xml";
        EXPECT_TRUE(inGuideFile) << "Level " << level << ": the guide's scene \"" << name
                                 << "\" is not in its file";
    }
}

// The end of the range is exclusive, so levels 1 to 7 run, the same levels the speaker and guide
// tables hold. Each run is named after its level, such as "Level3".
INSTANTIATE_TEST_SUITE_P(Levels, TalkFilesCheck, ::testing::Range(1, 8),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
