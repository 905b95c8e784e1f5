/*
 * Covers what the engine reads and writes outside a scene: stored settings, files in the data
 * folder and text resources, along with the seeded random numbers. The settings tests share one
 * pattern: set values or damage the file on disk, call RestartEngine so that everything is read
 * afresh, then check values and warnings. Writes reach the disk at Save or at the end of a stepped
 * frame, so one of these has to come before the restart. Several tests use the fixture's folder,
 * which has to survive the restart for this to work.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Storage : public testing_support::EngineTest {};

// The quotes and the line break in Config_URL check that text is escaped on its way to the file
// and back. The deleted key must not return either.
TEST_F(Storage, SettingsPersistAcrossRestartsWithTheirTypes) {
    Prefs::SetInt("playerprefs_SoundOff", 1);
    Prefs::SetFloat("playerprefs_CamSensitivity", 42.5f);
    Prefs::SetString("Config_URL", "a \"quoted\" value\nwith a line break");
    Prefs::SetString("gone", "x");
    Prefs::DeleteKey("gone");
    Step();  // written at the end of the frame
    RestartEngine();
    EXPECT_EQ(Prefs::GetInt("playerprefs_SoundOff"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("playerprefs_CamSensitivity", 50), 42.5f);
    EXPECT_EQ(Prefs::GetString("Config_URL"), "a \"quoted\" value\nwith a line break");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // Defaults for missing keys and for keys of another type.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("missing", 50), 50.f);
    // Config_URL holds text, so asking for an int gives the caller's default of 3 and no
    // conversion is tried.
    EXPECT_EQ(Prefs::GetInt("Config_URL", 3), 3);
}

// The good file holds level 3 and the broken text lies beside it under the .tmp name. Reading 3
// after the restart shows that the leftover is not taken for the settings.
TEST_F(Storage, AnInterruptedWriteLeavesTheLastGoodFile) {
    Prefs::SetInt("level", 3);
    Prefs::Save();
    const auto file = engine().prefs().file();
    // A crash mid-write leaves only the temporary file behind.
    std::ofstream(file.string() + ".tmp") << "{\"level\": {\"t\":\"i\",";
    RestartEngine();
    EXPECT_EQ(Prefs::GetInt("level"), 3);
}

TEST_F(Storage, ACorruptFileStartsEmptyWithAWarning) {
    Prefs::Save();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the restart reads it.
    std::ofstream(engine().prefs().file()) << "not json";
    RestartEngine();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_TRUE(m_log.Contains("stored settings could not be read"));
}

// Each bad entry is stored as "a" next to a valid "kept" of 7. The file as a whole is valid JSON,
// so a fault in one entry must cost that entry alone. The int limits are tested one step outside:
// 2147483648 is one more than the largest 32-bit int.
TEST_F(Storage, ABadEntryIsDroppedWithAWarningAndTheRestKept) {
    const char* bad[] = {
        R"({"t":1,"v":1})",            // a type tag that is not text
        R"({"t":"f","v":1e39})",       // beyond float range: would read as infinity
        R"({"t":"i","v":2147483648})", // beyond int range
        R"({"t":"i","v":-2147483649})",
        R"({"t":"i","v":1.5})",
        R"({"v":"no tag"})",
        R"("not an entry")",
    };
    for (const char* entry : bad) {
        SCOPED_TRACE(entry);
        Prefs::Save();
        std::ofstream(engine().prefs().file())
            << R"({"a":)" << entry << R"(,"kept":{"t":"i","v":7}})";
        RestartEngine();
        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_EQ(Prefs::GetInt("kept"), 7);
        EXPECT_TRUE(m_log.Contains(R"(<Prefs>: stored setting "a" is not a valid entry; dropped)"));
    }
}

// The comparison is exact and not approximate, so the written text must carry enough digits to
// give back the same float, from 1e-30 up to the largest finite value.
TEST_F(Storage, FloatsReadBackEqualAndWhatTheFileCannotHoldIsNeverTaken) {
    const float values[] = {0.1f, 1e-30f, 3.4028235e38f, -42.123456f, 50.f};
    for (std::size_t i = 0; i < std::size(values); ++i)
        Prefs::SetFloat("f" + std::to_string(i), values[i]);
    // JSON has no number for infinity or NaN, so these two must not be stored.
    Prefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // Text that is not UTF-8 (a stray 0xFF) would make every later save fail.
    Prefs::SetString("Config_URL", "https://example.test/\xFF");
    // The bytes C0 AF are an overlong form that UTF-8 forbids. Here the key itself is unreadable,
    // so the expected message does not quote it, unlike the one for Config_URL.
    Prefs::SetString(std::string("key\xC0\xAF"), "x");
    Step();
    RestartEngine();
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(Prefs::GetFloat("f" + std::to_string(i)), values[i]) << i;
    EXPECT_FALSE(Prefs::HasKey("inf"));
    EXPECT_FALSE(Prefs::HasKey("nan"));
    EXPECT_FALSE(Prefs::HasKey("Config_URL"));
    EXPECT_TRUE(m_log.Contains(R"(<Prefs>: setting "Config_URL" is not UTF-8 text; not stored)"));
    EXPECT_TRUE(m_log.Contains("a setting's key is not UTF-8 text"));
}

// A leading slash makes no difference: the lines appended under both spellings end up in one file,
// in order. A missing file reads as no value, which differs from an empty list.
TEST_F(Storage, DataFolderFilesAppendReadDeleteAndStayInside) {
    EXPECT_FALSE(DataFolder::ReadLines("/failedRequests.txt").has_value());
    EXPECT_TRUE(DataFolder::AppendLine("/failedRequests.txt", "{\"a\":1}"));
    EXPECT_TRUE(DataFolder::AppendLine("failedRequests.txt", "{\"b\":2}"));
    EXPECT_EQ(*DataFolder::ReadLines("/failedRequests.txt"),
              (std::vector<std::string>{"{\"a\":1}", "{\"b\":2}"}));
    EXPECT_TRUE(DataFolder::Rename("/failedRequests.txt", "/work.txt"));
    EXPECT_FALSE(DataFolder::Exists("/failedRequests.txt"));
    EXPECT_TRUE(DataFolder::Delete("/work.txt"));
    EXPECT_FALSE(DataFolder::Exists("/work.txt"));
    // The second path enters one folder and climbs two, so it leaves the data folder although it
    // does not begin with "..". The empty name is refused as well.
    for (const char* bad : {"../outside.txt", "a/../../b", ""}) {
        EXPECT_FALSE(DataFolder::AppendLine(bad, "x")) << bad;
    }
}

TEST_F(Storage, TextResourcesResolveWithOrWithoutExtensionAndNeverClimbOut) {
    const auto root = m_folder.path() / "content";
    std::filesystem::create_directories(root / "resources/LevelData/Level 1");
    std::ofstream(root / "resources/LevelData/Level 1/Guide_1.xml") << "<scenes/>";
    EngineConfig config = MakeConfig();
    config.contentFolder = root;
    // The old engine has to be gone before the new one is built. With the assignment alone,
    // make_unique would construct the second engine while the first still existed.
    m_engine.reset();
    m_engine = std::make_unique<Engine>(config);
    // The file on disk ends in .xml, and the name given here leaves that off.
    EXPECT_EQ(Resources::LoadText("LevelData/Level 1/Guide_1").value_or(""), "<scenes/>");
    EXPECT_FALSE(Resources::LoadText("LevelData/Level 1/Missing").has_value());
    EXPECT_FALSE(Resources::LoadText("../content/resources/LevelData/Level 1/Guide_1").has_value());
}

// A restart seeds the generator the same way again, so 20 draws repeat exactly. The int range
// leaves out its upper end, giving 0, 1 or 2 for (0, 3), while the float range may return both
// ends.
TEST_F(Storage, SeededRandomnessRepeatsAndKeepsItsRanges) {
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 3));
    RestartEngine();
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) second.push_back(Random::Range(0, 3));
    EXPECT_EQ(first, second);
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 3);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(-2.f, 2.f);
        EXPECT_TRUE(f >= -2.f && f <= 2.f);
        // The small allowance covers rounding in the length of a point on the sphere's surface.
        EXPECT_LE(glm::length(Random::insideUnitSphere()), 1.f + 1e-6f);
    }
    // An empty int range gives its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
