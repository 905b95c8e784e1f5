// The talk-scene reader: the file grammar, the keys each question type takes
// and the tie-break rule of every query.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/XMLConverter.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"

namespace {

// Feeds small XML texts to the talk-scene reader and compares the records it stores and the
// answers it gives. Every read appends to m_xmlScenes, and when several records match, their order
// decides which one a query answers from, so the tests read their files in a fixed order before
// asking. The question count is also kept by the reader from one scene and file to the next, and
// it limits which numbered fields are taken. The last test turns to XMLConverter, which makes a
// list of scene objects from such files.
class TalkSceneReaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        reader = engine::GameObject::Create("GUI")->AddComponent<LoadTalkSceneXMLData>();
    }

    bool Read(const std::string& text) { return reader->GeneralReadFromXML(text); }

    LoadTalkSceneXMLData* reader = nullptr;
};

// Every rule of the grammar in one file: keys per question type, numbered
// question fields, line breaks, untrimmed values, scenes at any depth.
const char* kGrammarFile = R"(<?xml version="1.0" encoding="utf-8"?>
<talk>
  <!-- a comment between scenes is skipped -->
  <scene>
    <sceneName>Talk1</sceneName>
    <PersonName>Guide</PersonName>
    <QuestionType>Statement</QuestionType>
    <object name="VoiceText">Hello\nthere</object>
    <object name="AudioName">guide_hello</object>
    <object name="CameraID">31002</object>
    <object name="OtherObjAnimation">Hope_fly_up</object>
    <object name="QuestionNumber">4</object>
    <object name="OptionA">A) never</object>
    <object name="NextSceneName">TextTalk2</object>
    <object name="NextbuttonExist">yes</object>
    <object name="NextbuttonExist">no</object>
    <extra>skipped</extra>
  </scene>
  <scene>
    <sceneName>Quiet1</sceneName>
    <QuestionType>NonVoiceStatement</QuestionType>
    <object name="NonVoiceText">  spaced  </object>
    <object name="CameraID">31003</object>
    <object name="AudioName">never</object>
  </scene>
  <scene>
    <sceneName>Pick1</sceneName>
    <QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="OptionB">B) two\nlines</object>
    <object name="OptionGotoB">TextPick2</object>
    <object name="OtherObjAnimation">Cass_wave</object>
    <object name="CameraID">31004</object>
  </scene>
  <scene>
    <sceneName>Odd1</sceneName>
    <PersonName>Nobody</PersonName>
    <QuestionType>Riddle</QuestionType>
    <object name="VoiceText">never read</object>
  </scene>
  <scene/>
  <group>
    <scene>
      <sceneName>Quiz1</sceneName>
      <QuestionType>MultiChoice</QuestionType>
      <object name="QuestionNumber">2</object>
      <object name="Question1">First\nquestion</object>
      <object name="Question2">Second</object>
      <object name="Question3">Third</object>
      <object name="Q1OptionA">A) yes\nreally</object>
      <object name="Q2OptionD">D) no</object>
      <object name="Q3OptionA">A) too far</object>
      <object name="Question01">leading zero</object>
    </scene>
  </group>
</talk>)";

TEST_F(TalkSceneReaderTest, ReadsTheKeysEachQuestionTypeTakes) {
    ASSERT_TRUE(Read(kGrammarFile));
    // Four filled scenes, the empty one and the one inside the group make six.
    ASSERT_EQ(reader->m_xmlScenes.size(), 6u);

    // QuestionNumber and OptionA are not keys of a Statement and are dropped, as is the extra
    // element. NextbuttonExist appears twice and the later "no" stays. The record keeps the
    // backslash and the n of the file as two characters; turning them into a line break is left to
    // the queries.
    const SceneRecord statement{{"sceneName", "Talk1"},
                                {"PersonName", "Guide"},
                                {"QuestionType", "Statement"},
                                {"VoiceText", "Hello\\nthere"},
                                {"AudioName", "guide_hello"},
                                {"CameraID", "31002"},
                                {"OtherObjAnimation", "Hope_fly_up"},
                                {"NextSceneName", "TextTalk2"},
                                {"NextbuttonExist", "no"}};
    EXPECT_EQ(reader->m_xmlScenes[0], statement);

    // The spaces around the text survive. CameraID and AudioName are dropped here, although a
    // Statement takes both.
    const SceneRecord quiet{{"sceneName", "Quiet1"},
                            {"QuestionType", "NonVoiceStatement"},
                            {"NonVoiceText", "  spaced  "}};
    EXPECT_EQ(reader->m_xmlScenes[1], quiet);

    // This type keeps CameraID but not OtherObjAnimation, the other way round from what a look at
    // the Statement alone would suggest.
    const SceneRecord pick{{"sceneName", "Pick1"},
                           {"QuestionType", "SubMultiChoiceQuestion"},
                           {"OptionB", "B) two\\nlines"},
                           {"OptionGotoB", "TextPick2"},
                           {"CameraID", "31004"}};
    EXPECT_EQ(reader->m_xmlScenes[2], pick);

    // With an unknown question type none of the object fields are taken, but the name, person and
    // type still are.
    const SceneRecord odd{
        {"sceneName", "Odd1"}, {"PersonName", "Nobody"}, {"QuestionType", "Riddle"}};
    EXPECT_EQ(reader->m_xmlScenes[3], odd);
    // An empty scene still gets a record, so positions in the list follow the scenes of the file.
    EXPECT_TRUE(reader->m_xmlScenes[4].empty());

    // The count of 2 lets in the fields of questions 1 and 2 and drops Question3 and Q3OptionA.
    // "Question01" is not read as question 1.
    const SceneRecord quiz{{"sceneName", "Quiz1"},  {"QuestionType", "MultiChoice"},
                           {"QuestionNumber", "2"}, {"Question1", "First\\nquestion"},
                           {"Question2", "Second"}, {"Q1OptionA", "A) yes\\nreally"},
                           {"Q2OptionD", "D) no"}};
    EXPECT_EQ(reader->m_xmlScenes[5], quiz);
    EXPECT_EQ(reader->MulitiQuestionNum, 2);
}

TEST_F(TalkSceneReaderTest, QuestionCountCarriesOverToLaterScenesAndFiles) {
    ASSERT_TRUE(Read(R"(<t><scene><sceneName>Q9</sceneName><QuestionType>MultiChoice</QuestionType>
        <object name="QuestionNumber">9</object></scene></t>)"));
    ASSERT_TRUE(
        Read(R"(<t><scene><sceneName>QNext</sceneName><QuestionType>MultiChoice</QuestionType>
        <object name="Question9">ninth</object><object name="Q9OptionC">C) third</object>
        <object name="Question10">tenth</object></scene></t>)"));
    // The second file gives no count of its own, so the 9 from the first still holds: question 9
    // and its option are inside the limit, question 10 is not.
    const SceneRecord& next = reader->m_xmlScenes.back();
    EXPECT_EQ(next.count("Question9"), 1u);
    EXPECT_EQ(next.count("Q9OptionC"), 1u);
    EXPECT_EQ(next.count("Question10"), 0u);
}

TEST_F(TalkSceneReaderTest, NoQuestionFieldsBeforeTheFirstCount) {
    ASSERT_TRUE(Read(R"(<t><scene><sceneName>Q</sceneName><QuestionType>MultiChoice</QuestionType>
        <object name="Question1">first</object></scene></t>)"));
    // A new reader that has met no QuestionNumber takes no numbered fields, not even the first.
    EXPECT_EQ(reader->m_xmlScenes.back().count("Question1"), 0u);
}

TEST_F(TalkSceneReaderTest, MissingOrEmptyFileReadsNothing) {
    engine::CapturedLog log;
    // A missing file and an empty one are treated alike, each adding one line to the log, hence
    // the count of 2 below.
    EXPECT_FALSE(reader->GeneralReadFromXML(std::nullopt));
    EXPECT_FALSE(reader->GeneralReadFromXML(std::string()));
    EXPECT_EQ(log.Count("There's no file asset to load."), 2);
    EXPECT_TRUE(reader->m_xmlScenes.empty());
}

TEST_F(TalkSceneReaderTest, ContentThatBreaksTheGrammarStopsTheRead) {
    struct Case {
        const char* what;
        const char* file;
        // Scenes completed before the fault stay, while the faulty one and those after it are not
        // stored. In the second row A is kept, B breaks the rule and C is not reached, which
        // leaves 1. Text that is not well-formed keeps nothing, even though its first scene is
        // complete.
        std::size_t recordsKept;
    };
    const Case cases[] = {
        {"not well-formed", "<t><scene><sceneName>A</sceneName></scene><scene>", 0},
        {"object before its question type",
         "<t><scene><sceneName>A</sceneName></scene>"
         "<scene><sceneName>B</sceneName><object name='VoiceText'>x</object>"
         "<QuestionType>Statement</QuestionType></scene><scene><sceneName>C</sceneName></scene></"
         "t>",
         1},
        {"object without a name",
         "<t><scene><sceneName>A</sceneName><QuestionType>Statement</QuestionType>"
         "<object>x</object></scene></t>",
         0},
        {"object with attributes but no name",
         "<t><scene><sceneName>A</sceneName><QuestionType>Statement</QuestionType>"
         "<object id='VoiceText' kind='name'>x</object></scene></t>",
         0},
        {"question number not a number",
         "<t><scene><sceneName>A</sceneName></scene><scene><sceneName>B</sceneName>"
         "<QuestionType>MultiChoice</QuestionType><object name='QuestionNumber'>two</object>"
         "</scene></t>",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one reader, so the records of the row before must go or they would be
        // counted again.
        reader->m_xmlScenes.clear();
        engine::CapturedLog log;
        EXPECT_FALSE(Read(c.file));
        EXPECT_EQ(reader->m_xmlScenes.size(), c.recordsKept);
        EXPECT_TRUE(log.Contains("<TalkScene_Error>"));
        // Nothing of the scene that broke off may stay behind here after a failed read.
        EXPECT_TRUE(reader->m_xmlElement.empty());
    }
}

TEST_F(TalkSceneReaderTest, TextsInSeveralNodesAndScenesInsideScenesReadWhole) {
    std::string file = R"(<t><scene>
      <sceneName>Outer</sceneName>
      <QuestionType>Statement</QuestionType>
      <object name="VoiceText">Take <!-- a note --> care</object>
      <!-- a note between fields --> loose words <![CDATA[loose too]]>
      <object id="7" name="ObjectAnimation">nod</object>
      <object name="AudioName"><![CDATA[a<b]]>c</object>
      <object name="CameraID">3<b>1</b>0</object>
      <object name="NonVoiceText">x<scene><sceneName>Inner</sceneName></scene></object>
      <scene/>
      <QuestionType>MultiChoice</QuestionType>
      <object name="QuestionNumber">1</object>
      <object name="Question1">once</object>
      <object name="Question1">twice</object>
      <object name="AudioName">not a multiple choice key</object>
    </scene></t>)";
    ASSERT_TRUE(reader->GeneralReadFromXML(file));
    // The records must not lean on the caller's copy of the file.
    file.assign(file.size(), '#');

    // The outer scene, the named one inside its object and the empty one each get a record of
    // their own.
    ASSERT_EQ(reader->m_xmlScenes.size(), 3u);
    // A value joins all the text below its element: "Take" and "care" keep the space on either
    // side of the comment, "3", "1" and "0" give "310", and the inner scene's name ends up in
    // "xInner". The question type can change halfway, and each field follows the type in force at
    // that point, so the second AudioName is ignored and "a<bc" stays. A repeated Question1 keeps
    // the later value.
    const SceneRecord outer{
        {"sceneName", "Outer"},     {"QuestionType", "MultiChoice"}, {"VoiceText", "Take  care"},
        {"ObjectAnimation", "nod"}, {"AudioName", "a<bc"},           {"CameraID", "310"},
        {"NonVoiceText", "xInner"}, {"QuestionNumber", "1"},         {"Question1", "twice"}};
    EXPECT_EQ(reader->m_xmlScenes[0], outer);
    // Scenes inside a scene come after it, in document order.
    EXPECT_EQ(reader->m_xmlScenes[1], SceneRecord({{"sceneName", "Inner"}}));
    EXPECT_TRUE(reader->m_xmlScenes[2].empty());
    EXPECT_EQ(reader->GetQuestionText("Outer", 1), "twice");
    // "xInner" is no scene name but the NonVoiceText of the outer scene, and the query finds the
    // record through it.
    EXPECT_EQ(reader->GetCameraID("xInner"), "310");
}

// Two files that share scene names, read in this order, to show which record
// each query answers from.
const char* kFirstFile = R"(<t>
  <scene>
    <sceneName>Meet</sceneName>
    <PersonName>Cass</PersonName>
    <QuestionType>Statement</QuestionType>
    <object name="VoiceText">first words</object>
    <object name="NonVoiceText">first\nquiet</object>
    <object name="VoiceStartTime">1.5</object>
    <object name="VoiceEndTime">2.5</object>
    <object name="PreviousbuttonExist">yes</object>
    <object name="NextbuttonExist">no</object>
    <object name="AudioName">cass_meet</object>
    <object name="CameraID">32001</object>
    <object name="InteractObjectsHeadTo">32010</object>
    <object name="ObjectAnimation">wave</object>
    <object name="OtherObjAnimation">Fireperson_nod_slowly</object>
  </scene>
  <scene>
    <sceneName>Choose</sceneName>
    <PersonName>Cass</PersonName>
    <QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="OptionA">A) stay\nhere</object>
    <object name="OptionGotoA">TextMeet</object>
    <object name="OptionGotoB">ImagTerminateTalkScene</object>
    <object name="OptionGotoC"></object>
  </scene>
  <scene>
    <sceneName>Ask</sceneName>
    <QuestionType>MultiChoice</QuestionType>
    <object name="QuestionNumber">1</object>
    <object name="Question1">How\nare you?</object>
    <object name="Q1OptionB">B) fine\nthanks</object>
  </scene>
</t>)";

// Repeats "Meet" with other values and fewer keys, and "Choose" with almost none, so an answer
// shows which of the two records it came from. "Echo" is new, and its clip name equals the scene
// name "Ask" of the first file.
const char* kSecondFile = R"(<t>
  <scene>
    <sceneName>Meet</sceneName>
    <PersonName>Cass again</PersonName>
    <QuestionType>Statement</QuestionType>
    <object name="VoiceText"></object>
    <object name="VoiceStartTime">3.5</object>
    <object name="VoiceEndTime">4.5</object>
    <object name="PreviousbuttonExist">no</object>
    <object name="NextbuttonExist">no</object>
    <object name="AudioName">cass_meet_2</object>
  </scene>
  <scene>
    <sceneName>Choose</sceneName>
    <QuestionType>SubMultiChoiceQuestion</QuestionType>
  </scene>
  <scene>
    <sceneName>Echo</sceneName>
    <PersonName>Hope</PersonName>
    <QuestionType>Statement</QuestionType>
    <object name="AudioName">Ask</object>
    <object name="VoiceText">through the clip name</object>
  </scene>
</t>)";

TEST_F(TalkSceneReaderTest, EveryQueryFollowsItsTieBreakRule) {
    ASSERT_TRUE(Read(kFirstFile));
    ASSERT_TRUE(Read(kSecondFile));

    using Answer = std::variant<std::string, bool, float, int>;
    struct Case {
        const char* query;
        // Kept as a function so that the query runs inside the loop, under the trace that names
        // it.
        std::function<Answer()> ask;
        Answer expected;
    };
    LoadTalkSceneXMLData& r = *reader;
    // After both reads "Meet" has two records. Last match gives a start time of 3.5, first match
    // an end time of 2.5, and "yes" then "no" still makes the previous button exist. Where the
    // last match decides, a key it lacks gives an empty answer and not the earlier value, so the
    // camera is "" and not "32001". The two halves of OtherObjAnimation follow different rules:
    // the character comes back empty, while the animation is still found in the first record.
    const Case cases[] = {
        // Last matching record wins, even with an empty value.
        {"GetCharacterName", [&] { return Answer(r.GetCharacterName("Meet")); },
         std::string("Cass again")},
        {"LoadVoiceText", [&] { return Answer(r.LoadVoiceText("Meet")); }, std::string()},
        {"LoadNonVoiceText (key missing in the last)",
         [&] { return Answer(r.LoadNonVoiceText("Meet")); }, std::string()},
        {"GetSoundFileName", [&] { return Answer(r.GetSoundFileName("Meet")); },
         std::string("cass_meet_2")},
        {"GetCameraID", [&] { return Answer(r.GetCameraID("Meet")); }, std::string()},
        {"GetInteractObjHeadTo", [&] { return Answer(r.GetInteractObjHeadTo("Meet")); },
         std::string()},
        {"GetObjectAnimationName", [&] { return Answer(r.GetObjectAnimationName("Meet")); },
         std::string()},
        {"GetOtherObjCharacterName", [&] { return Answer(r.GetOtherObjCharacterName("Meet")); },
         std::string()},
        {"GetVoiceStartTime", [&] { return Answer(r.GetVoiceStartTime("Meet")); }, 3.5f},
        // The first matching record.
        {"GetVoiceEndTime", [&] { return Answer(r.GetVoiceEndTime("Meet")); }, 2.5f},
        // Any matching record that says "yes".
        {"PreviousButtonExist", [&] { return Answer(r.PreviousButtonExist("Meet")); }, true},
        {"NextButtonExist", [&] { return Answer(r.NextButtonExist("Meet")); }, false},
        // Only matching records that hold the key.
        {"GetOtherObjAniName", [&] { return Answer(r.GetOtherObjAniName("Meet")); },
         std::string("nod_slowly")},
        {"SubMultiChoiceGetQuestionOptions",
         [&] { return Answer(r.SubMultiChoiceGetQuestionOptions("Choose", "A")); },
         std::string("A) stay\nhere")},
        // The last "Choose" holds no goto values.
        {"GetSubMultichoiceGotoType",
         [&] { return Answer(r.GetSubMultichoiceGotoType("Choose", "A")); }, std::string()},
        {"GetSubMultichoiceNextSceneName",
         [&] { return Answer(r.GetSubMultichoiceNextSceneName("Choose", "B")); }, std::string()},
        // A record also matches through a value other than its name: "Echo"
        // holds the clip name "Ask", so it answers after the quiz.
        {"GetQuestionType through a clip name", [&] { return Answer(r.GetQuestionType("Ask")); },
         std::string("Statement")},
        {"LoadVoiceText through a clip name", [&] { return Answer(r.LoadVoiceText("Ask")); },
         std::string("through the clip name")},
        {"GetQuestionText (no such key in the last)",
         [&] { return Answer(r.GetQuestionText("Ask", 1)); }, std::string()},
        {"GetQuestionNum (no such key in the last)",
         [&] { return Answer(r.GetQuestionNum("Ask")); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // Variants are equal only when they hold the same type and the same value, so a 0 cannot
        // pass for an empty string or for false.
        EXPECT_EQ(c.ask(), c.expected);
    }
}

TEST_F(TalkSceneReaderTest, SingleFileAnswersWithLineBreaksAndLinks) {
    ASSERT_TRUE(Read(kFirstFile));
    LoadTalkSceneXMLData& r = *reader;
    // The file holds a backslash and an n, which this query turns into a real line break.
    EXPECT_EQ(r.LoadNonVoiceText("Meet"), "first\nquiet");
    // "Fireperson_nod_slowly" is split at its first underscore only, so the animation keeps the
    // second one.
    EXPECT_EQ(r.GetOtherObjCharacterName("Meet"), "Fireperson");
    EXPECT_EQ(r.GetOtherObjAniName("Meet"), "nod_slowly");
    // The question text comes back with backslash and n unchanged, unlike the option text on the
    // next line. Code that shows it has to deal with the line break itself.
    EXPECT_EQ(r.GetQuestionText("Ask", 1), "How\\nare you?");
    EXPECT_EQ(r.GetQuestionOptions("Ask", 1, "B"), "B) fine\nthanks");
    EXPECT_EQ(r.GetQuestionNum("Ask"), 1);
    // A goto value splits after four letters: "TextMeet" gives the kind "Text" and the target
    // "Meet".
    EXPECT_EQ(r.GetSubMultichoiceGotoType("Choose", "A"), "Text");
    EXPECT_EQ(r.GetSubMultichoiceNextSceneName("Choose", "A"), "Meet");
    EXPECT_EQ(r.GetSubMultichoiceGotoType("Choose", "B"), "Imag");
    EXPECT_EQ(r.GetSubMultichoiceNextSceneName("Choose", "B"), "TerminateTalkScene");
    // An empty goto value gives an empty kind and an empty target, so it can be asked for without
    // checking first.
    EXPECT_EQ(r.GetSubMultichoiceGotoType("Choose", "C"), "");
    EXPECT_EQ(r.GetSubMultichoiceNextSceneName("Choose", "C"), "");
}

TEST_F(TalkSceneReaderTest, FileReadTwiceAnswersAsOnce) {
    ASSERT_TRUE(Read(kFirstFile));
    ASSERT_TRUE(Read(kFirstFile));
    // The three scenes are stored twice, with nothing merged. The answers do not change because
    // the first and the last match hold the same values.
    EXPECT_EQ(reader->m_xmlScenes.size(), 6u);
    EXPECT_EQ(reader->LoadVoiceText("Meet"), "first words");
    EXPECT_FLOAT_EQ(reader->GetVoiceEndTime("Meet"), 2.5f);
    EXPECT_TRUE(reader->PreviousButtonExist("Meet"));
}

TEST_F(TalkSceneReaderTest, UnknownAndEmptyNamesMatchNothing) {
    ASSERT_TRUE(Read(kFirstFile));
    // The empty name needs its own check because records also match through their values, and
    // "Choose" has an empty OptionGotoC that a plain comparison would find.
    for (const char* name : {"Nowhere", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(reader->GetQuestionType(name), "");
        EXPECT_EQ(reader->LoadVoiceText(name), "");
        EXPECT_EQ(reader->GetOtherObjAniName(name), "");
        EXPECT_EQ(reader->SubMultiChoiceGetQuestionOptions(name, "A"), "");
        EXPECT_FALSE(reader->NextButtonExist(name));
        EXPECT_FALSE(reader->PreviousButtonExist(name));
        EXPECT_EQ(reader->GetVoiceEndTime(name), 0.f);
        EXPECT_EQ(reader->GetQuestionNum(name), 0);
        EXPECT_EQ(reader->GetNextSceneName(name), "");
    }
}

}  // namespace

namespace {

class XMLConverterTest : public testing_support::EngineTest {};

TEST_F(XMLConverterTest, ListsEveryScenesStartAndWayBack) {
    auto* converter = engine::GameObject::Create("Tools")->AddComponent<XMLConverter>();
    // Two spaces, 49 letters and one character of two bytes in UTF-8, then a tail. The expected
    // text is trimmed and cut after 50 characters, which here is 51 bytes; a cut at 50 bytes would
    // split the last character.
    const std::string longText = "  " + std::string(49, 'a') + "\xC3\xA9" + "tail  ";
    converter->XMLslevel1 = {
        "<t><scene><sceneName>One</sceneName><QuestionType>Riddle</QuestionType>"
        "<object name='VoiceText'>" +
            longText +
            "</object>"
            "<object name='PreviousbuttonExist'>yes</object>"
            "<object name='PreviousSceneName'>TextZero</object></scene></t>",
        std::nullopt,
    };
    engine::CapturedLog log;
    converter->LoadLevel1();
    // The second entry has no file, which is logged but adds no object and does not spoil the
    // first.
    ASSERT_EQ(converter->sceneObjects.size(), 1u);
    const SceneObject& one = converter->sceneObjects[0];
    EXPECT_EQ(one.sceneName, "One");
    // The text is taken although the question type is "Riddle", for which the reader's own records
    // hold no object fields.
    EXPECT_EQ(one.voiceText, std::string(49, 'a') + "\xC3\xA9");
    EXPECT_TRUE(one.previousbuttonExist);
    // The link keeps its "Text" prefix here, whereas the reader's GetPreSceneName drops it.
    EXPECT_EQ(one.previousSceneName, "TextZero");
    EXPECT_TRUE(log.Contains("There's no file asset to load."));
}

}  // namespace
