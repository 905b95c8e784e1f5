// The reader's queries go through its index of records by value; here every
// query is held against the plain scan of every record, on generated files
// where names turn up in many fields, scenes repeat across files and the
// empty name is asked too.

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "game/conversation/LoadTalkSceneXMLData.h"
#include "support/EngineFixture.h"
#include "support/TalkSceneScan.h"

namespace {

using testing_support::ScanAnyYes;
using testing_support::ScanFirst;
using testing_support::ScanLast;
using testing_support::ScanLastHeld;

// Names that a query asks for and that fields of every kind hold, so that a
// name finds records through their scene name, clip, camera or link alike.
const std::vector<std::string> kNames = {
    "Alpha", "Beta", "Gamma", "TextAlpha", "ImagBeta", "Hope_wave", "Cass_nod", "wave",
    "yes",   "no",   "1.5",   "2",         "Calm\\nbreath",
};

const char* const kTypes[] = {"Statement", "NonVoiceStatement", "MultiChoice",
                              "SubMultiChoiceQuestion"};
const char* const kKeys[] = {
    "VoiceText",       "NonVoiceText",        "VoiceStartTime",  "VoiceEndTime",
    "NextSceneName",   "PreviousSceneName",   "NextbuttonExist", "PreviousbuttonExist",
    "ObjectAnimation", "AudioName",           "CameraID",        "InteractObjectsHeadTo",
    "OtherObjAnimation", "OptionA",           "OptionB",         "OptionGotoA",
    "OptionGotoB",     "Question1",           "Question2",       "Q1OptionA",
    "Q2OptionB",
};

// A file of `scenes` scenes whose fields are drawn from the names (or left
// empty, or left out).
std::string GeneratedFile(std::mt19937& random, int scenes) {
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    auto value = [&]() -> std::string {
        const std::size_t i = pick(kNames.size() + 2);
        return i < kNames.size() ? kNames[i] : std::string();
    };
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<talk>\n";
    for (int s = 0; s < scenes; ++s) {
        const std::string type = kTypes[pick(4)];
        text += "<scene><sceneName>" + value() + "</sceneName><PersonName>" + value() +
                "</PersonName><QuestionType>" + type + "</QuestionType>";
        if (type == "MultiChoice") {
            text += "<object name=\"QuestionNumber\">" + std::to_string(1 + pick(2)) + "</object>";
        }
        for (const char* key : kKeys) {
            if (pick(4) == 0) continue;  // left out: the "held" tie-breaks differ then
            text += std::string("<object name=\"") + key + "\">" + value() + "</object>";
        }
        text += "</scene>\n";
    }
    return text + "</talk>\n";
}

// A time as the files write it; anything else reads as no time.
float Seconds(const std::string& text) {
    float value = 0.f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() ? value : 0.f;
}

std::string Before(const std::string& text, char c) {
    auto at = text.find(c);
    return at == std::string::npos ? std::string() : text.substr(0, at);
}

std::string After(const std::string& text, char c) {
    auto at = text.find(c);
    return at == std::string::npos ? text : text.substr(at + 1);
}

class TalkSceneIndexTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        reader = engine::GameObject::Create("GUI")->AddComponent<LoadTalkSceneXMLData>();
    }

    // Every query for every name, the reader's answer against the scan's.
    void ExpectEveryQueryAsTheScan() {
        const std::vector<SceneRecord>& r = reader->m_xmlScenes;
        const LoadTalkSceneXMLData& d = *reader;
        std::vector<std::string> names = kNames;
        names.push_back("");
        names.push_back("Nowhere");
        for (const std::string& n : names) {
            SCOPED_TRACE("scene '" + n + "'");
            auto last = [&](const char* key) { return ScanLast(r, n, key).value_or(""); };
            EXPECT_EQ(d.GetQuestionType(n), last("QuestionType"));
            EXPECT_EQ(d.GetCharacterName(n), last("PersonName"));
            EXPECT_EQ(d.LoadVoiceText(n), WithLineBreaks(last("VoiceText")));
            EXPECT_EQ(d.LoadNonVoiceText(n), WithLineBreaks(last("NonVoiceText")));
            EXPECT_EQ(d.PreviousButtonExist(n), ScanAnyYes(r, n, "PreviousbuttonExist"));
            EXPECT_EQ(d.NextButtonExist(n), ScanAnyYes(r, n, "NextbuttonExist"));
            EXPECT_EQ(d.GetSoundFileName(n), last("AudioName"));
            EXPECT_EQ(d.GetCameraID(n), last("CameraID"));
            EXPECT_EQ(d.GetInteractObjHeadTo(n), last("InteractObjectsHeadTo"));
            EXPECT_EQ(d.GetObjectAnimationName(n), last("ObjectAnimation"));
            EXPECT_EQ(d.GetOtherObjCharacterName(n), Before(last("OtherObjAnimation"), '_'));
            EXPECT_EQ(d.GetOtherObjAniName(n),
                      After(ScanLastHeld(r, n, "OtherObjAnimation").value_or(""), '_'));
            EXPECT_EQ(d.GetVoiceStartTime(n), Seconds(last("VoiceStartTime")));
            EXPECT_EQ(d.GetVoiceEndTime(n), Seconds(ScanFirst(r, n, "VoiceEndTime").value_or("")));
            const std::string count = last("QuestionNumber");
            EXPECT_EQ(d.GetQuestionNum(n), count.empty() ? 0 : std::stoi(count));
            for (int q = 1; q <= 2; ++q) {
                EXPECT_EQ(d.GetQuestionText(n, q), last(("Question" + std::to_string(q)).c_str()));
                for (const char* letter : {"A", "B"}) {
                    const std::string key = "Q" + std::to_string(q) + "Option" + letter;
                    EXPECT_EQ(d.GetQuestionOptions(n, q, letter), WithLineBreaks(last(key.c_str())));
                }
            }
            for (const std::string letter : {"A", "B"}) {
                EXPECT_EQ(d.SubMultiChoiceGetQuestionOptions(n, letter),
                          WithLineBreaks(ScanLastHeld(r, n, "Option" + letter).value_or("")));
                const std::string go = last(("OptionGoto" + letter).c_str());
                EXPECT_EQ(d.GetSubMultichoiceGotoType(n, letter), go.substr(0, 4));
                EXPECT_EQ(d.GetSubMultichoiceNextSceneName(n, letter),
                          go.size() > 4 ? go.substr(4) : std::string());
            }
        }
    }

    LoadTalkSceneXMLData* reader = nullptr;
};

TEST_F(TalkSceneIndexTest, EveryQueryAnswersAsTheScanOverSeveralFilesWithRepeats) {
    std::mt19937 random(20260302);
    const std::string repeated = GeneratedFile(random, 40);
    for (const std::string& file :
         {GeneratedFile(random, 60), repeated, GeneratedFile(random, 60), repeated}) {
        ASSERT_TRUE(reader->GeneralReadFromXML(file));
    }
    ASSERT_EQ(reader->m_xmlScenes.size(), 200u);
    ExpectEveryQueryAsTheScan();
}

TEST_F(TalkSceneIndexTest, RecordsChangedFromOutsideAreFoundAsTheyNowStand) {
    std::mt19937 random(7);
    ASSERT_TRUE(reader->GeneralReadFromXML(GeneratedFile(random, 50)));
    ASSERT_FALSE(reader->GetQuestionType("Alpha").empty());
    reader->m_xmlScenes.clear();
    // Cleared and read again as many records: the index must not keep the
    // old records' places.
    ASSERT_TRUE(reader->GeneralReadFromXML(GeneratedFile(random, 50)));
    ExpectEveryQueryAsTheScan();
    reader->m_xmlScenes.clear();
    EXPECT_EQ(reader->GetQuestionType("Alpha"), "");
    ExpectEveryQueryAsTheScan();
}

}  // namespace
