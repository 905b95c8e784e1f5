// Checks the names the game's code looks up in the content: every scene a
// component hands a conversation back to exists in the talk files of its
// level, and every point ID names exactly one marker under a level's root.
// The names are read from the game's sources, so a name added to the code
// without its content fails here, naming the source file.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/conversation/ScriptSwitchTable.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Every string literal of the game's and the content's sources that matches
// the pattern, with the first file that holds it.
std::map<std::string, std::string> LiteralsInSources(const std::regex& pattern) {
    std::map<std::string, std::string> found;
    for (const char* area : {"game", "content"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / area)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // The small test levels carry their own made-up names.
            if (entry.path().filename().string().rfind("WorldTestLevel", 0) == 0) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), pattern), end; it != end; ++it)
                found.emplace((*it)[1].str(),
                              fs::relative(entry.path(), SOURCE_DIR).generic_string());
        }
    }
    return found;
}

std::set<std::string> SceneNamesOfLevel(int level) {
    std::set<std::string> names;
    const fs::path folder =
        fs::path(CONTENT_DIR) / "resources" / "LevelData" / ("Level " + std::to_string(level));
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        pugi::xml_document document;
        if (!document.load_file(entry.path().c_str())) continue;
        for (const pugi::xpath_node& scene : document.select_nodes("//scene"))
            names.insert(scene.node().child("sceneName").text().get());
    }
    return names;
}

TEST(NamesInCodeCheck, EverySceneTheCodeNamesIsInItsLevelsTalkFiles) {
    std::map<int, std::set<std::string>> levels;
    for (int level = 1; level <= 7; ++level) levels[level] = SceneNamesOfLevel(level);

    const std::regex scene("\"((?:Auto)?(?:L[1-7])?[A-Z][A-Za-z0-9]*Scene[0-9][A-Za-z0-9_]*)\"");
    const std::regex levelOf("L([1-7])");
    std::vector<std::string> problems;
    for (const auto& [name, file] : LiteralsInSources(scene)) {
        // A component's name with a number is a freeze tag or a step's name,
        // not a scene.
        const std::string stem = name.substr(0, name.find_last_not_of("0123456789") + 1);
        if (game::FindSwitchRow(stem) || engine::ComponentRegistry::Has(stem)) continue;
        std::smatch level;
        const int n = std::regex_search(name, level, levelOf) ? std::stoi(level[1]) : 1;
        if (!levels[n].count(name))
            problems.push_back(file + " names scene \"" + name + "\", which no talk file of level " +
                               std::to_string(n) + " holds");
    }
    std::string report;
    for (const std::string& p : problems) report += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << report;
}

class PointIdsCheck : public testing_support::EngineTest {};

TEST_F(PointIdsCheck, EveryPointIdTheCodeNamesIsOneMarkerOfALevel) {
    static const std::pair<const char*, const char*> kScenes[] = {
        {"LevelS", "LevelS"},       {"Level1_Cave", "Level1"},   {"Level2_Ice", "Level2"},
        {"Level3_Lava", "Level3"},  {"Level4_Cliff", "Level4"},  {"Level5_Swamp", "Level5"},
        {"Level6_Bridge", "Level6"}, {"Level7_Canyon", "Level7"}};
    // Per scene, the names of its root's direct children.
    std::map<std::string, std::vector<std::string>> children;
    for (const auto& [scene, root] : kScenes) {
        engine().scenes().LoadNow(scene);
        engine::GameObject* object = engine::GameObject::Find(root);
        ASSERT_NE(object, nullptr) << scene << " has no root " << root;
        for (engine::Transform* child : object->transform()->children())
            children[scene].push_back(child->gameObject()->name());
    }

    std::vector<std::string> problems;
    for (const auto& [id, file] : LiteralsInSources(std::regex("\"([0-9]{5,6})\""))) {
        // The lookup takes the last child whose name holds the ID: besides
        // its own marker, a longer ID's marker may hold it too ("36096" in
        // "360961") as long as the point's own marker comes last.
        bool foundOnce = false;
        const std::string own = "[id]" + id + "_";
        for (const auto& [scene, names] : children) {
            int markers = 0, targets = 0, own_markers = 0;
            std::string last;
            for (const std::string& name : names) {
                if (name.find(id) == std::string::npos) continue;
                if (name.find(".Target") != std::string::npos) {
                    ++targets;
                    continue;
                }
                ++markers;
                if (name.find(own) != std::string::npos) ++own_markers;
                last = name;
            }
            const bool lastIsOwn = last.find(own) != std::string::npos;
            if (own_markers > 1 || targets > 1 || (markers > 1 && !lastIsOwn))
                problems.push_back(file + ": point \"" + id + "\" matches several markers of " + scene);
            foundOnce = foundOnce || markers >= 1;
        }
        if (!foundOnce)
            problems.push_back(file + ": point \"" + id + "\" matches no marker of any level");
    }
    std::string report;
    for (const std::string& p : problems) report += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << report;
}

}  // namespace
