#pragma once
// The talk-scene reader on "GUI": reads the conversation files into scene
// records, answers the runner's queries by scene name and hands a
// conversation over to the component that a link names ("Imag" + name).
//
// A record matches a scene name when any of its values equals the name, so
// a query also finds a record through, say, its voice clip name. Records
// only accumulate: a file read twice is present twice, and the single-valued
// queries answer from the last matching record. Records are indexed by value
// as they are read, so a query costs the same however many were read.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/conversation/SceneRecord.h"
#include "game/conversation/TalkSceneIndex.h"

// Each two-character sequence backslash and "n" becomes a line break.
std::string WithLineBreaks(std::string text);

class LoadTalkSceneXMLData : public engine::Component {
public:
    // Every record read during the reader's life, in reading order. Changed
    // from outside (cleared, say), it is indexed again at the next query.
    std::vector<SceneRecord> m_xmlScenes;
    // The record under construction.
    SceneRecord m_xmlElement;
    // The question count of MultiChoice scenes; carried across scenes and files.
    int MulitiQuestionNum = 0;

    // The `Goodbye` component, kept when the switch enables it.
    engine::Ref<engine::Component> GoodByeScript;
    // Its name goes to the letters minigame's instance.
    engine::Ref<engine::GameObject> MiniGame_L3DragAndDropBlinc;

    // Reads the scenes of a talk-scene file and appends their records.
    // False for no file, an empty one or one that breaks the grammar.
    bool GeneralReadFromXML(const std::optional<std::string>& file);

    std::string GetQuestionType(std::string_view scene) const;
    std::string GetCharacterName(std::string_view scene) const;
    std::string LoadVoiceText(std::string_view scene) const;
    std::string LoadNonVoiceText(std::string_view scene) const;
    bool PreviousButtonExist(std::string_view scene) const;
    bool NextButtonExist(std::string_view scene) const;
    std::string GetSoundFileName(std::string_view scene) const;
    std::string GetCameraID(std::string_view scene) const;
    std::string GetInteractObjHeadTo(std::string_view scene) const;
    std::string GetObjectAnimationName(std::string_view scene) const;
    std::string GetOtherObjCharacterName(std::string_view scene) const;
    std::string GetOtherObjAniName(std::string_view scene) const;
    std::string GetQuestionText(std::string_view scene, int question) const;
    std::string GetQuestionOptions(std::string_view scene, int question,
                                   std::string_view letter) const;
    std::string SubMultiChoiceGetQuestionOptions(std::string_view scene,
                                                 std::string_view letter) const;
    std::string GetSubMultichoiceGotoType(std::string_view scene, std::string_view letter) const;
    std::string GetSubMultichoiceNextSceneName(std::string_view scene,
                                               std::string_view letter) const;
    float GetVoiceStartTime(std::string_view scene) const;
    float GetVoiceEndTime(std::string_view scene) const;
    int GetQuestionNum(std::string_view scene) const;

    // The scene after Next or Previous; an "Imag" link hands control to the
    // named component and returns its name.
    std::string GetNextSceneName(std::string_view scene);
    std::string GetPreSceneName(std::string_view scene);
    // Hands control to the component named, as a Next reaching "Imag" +
    // name does: false, with nothing switched, when neither "GUI" nor the
    // current level's interface object carries it.
    bool HandOffTo(std::string_view name);
    // Ends the conversation and enables the component; always true.
    bool SwitchOffDialogue(std::string_view name);
    // Stores the scene being left and enables the component the table names.
    void SwitchScriptByName(std::string_view name);

private:
    // The index, level with m_xmlScenes.
    const TalkSceneIndex& Indexed() const;
    // Calls visit(record) for each record matching `scene`, the last read
    // first, until it returns false.
    template <class Visit>
    void ForEachMatchNewestFirst(std::string_view scene, Visit visit) const;

    // The value of `key` in the last record matching `scene` ("" when that
    // record lacks it), or none when no record matches.
    std::optional<std::string> LastValue(std::string_view scene, std::string_view key) const;
    // As LastValue, but only records that hold the key count.
    std::optional<std::string> LastHeldValue(std::string_view scene, std::string_view key) const;
    bool AnySaysYes(std::string_view scene, std::string_view key) const;

    // What the read knows of the record under construction.
    struct Reading {
        std::uint32_t held = 0;  // the fixed-name keys it holds, a bit each
        // The question types its question type stands for; none before it has one.
        std::optional<std::uint8_t> types;
    };
    enum class ChildResult { Taken, Skipped, Fault };
    ChildResult ReadObject(Reading& reading, std::string_view key, std::string_view value,
                           std::string& fault);
    // `rule` is the key's place among the fixed-name keys, -1 for another.
    void SetField(Reading& reading, int rule, std::string_view key, std::string_view value);

    enum class LinkSide { Next, Previous };
    std::string ResolveLink(std::string_view scene, LinkSide side);
    engine::Component* FindOnLevelObject(std::string_view className, bool logMissing) const;
    // On "GUI", else on the current level's interface object.
    bool Carries(std::string_view className, bool logMissing) const;
    void DisableRunner() const;

    mutable TalkSceneIndex m_index;
    // The store of the file being read.
    std::shared_ptr<SceneRecordStore> m_store;
};
