#pragma once
// The conversation runner on "GUI". While it is enabled a conversation runs:
// every frame it starts and stops the voice clips, at every interface pass
// it draws the current scene and takes the player's steps through it.
//
// It keeps two scene pointers: m_currentScene for every speaker but the
// guide bird Hope, and tuiScene for Hope, whose conversations run beside the
// others. After a hand-off a pointer holds the component's name, which no
// scene record holds, so nothing is drawn until a component names a scene.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/gui/GuiSkin.h"
#include "game/online/ResearchRecords.h"

class LoadTalkSceneXMLData;
namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class TalkScenes : public engine::Component {
public:
    // The first runner that woke; later copies destroy themselves.
    static inline engine::Ref<TalkScenes> instanceRef;

    // ---- scene pointers ----
    void SetCurrentDialogue(std::string_view _scene);
    const std::string& GetCurrentScene() const { return m_currentScene; }
    const std::string& GetPreviousScene() const { return _mPriviousScene; }
    // Hope's scene pointer, read and written directly by Hope's handlers.
    std::string& m_currentTuiScene() { return tuiScene; }

    engine::Ref<LoadTalkSceneXMLData> m_loadSceneData;
    // The skin of all the runner's immediate-mode drawing (scene data).
    engine::GuiSkinPtr m_skin;
    // The web-service client on "CapturedDataInputHolder" (the questionnaire's).
    engine::Ref<engine::Component> instance;

    // ---- conversation files of the current level (text; none when absent) ----
    using TextAsset = std::optional<std::string>;
    TextAsset m_guideXmlFilePathTextAsset, m_mentorXMLFilePathTextAsset, m_hopeXmlFilePathTextAsset,
        m_guardianXmlFilePathTextAsset, m_1npcXmlFilePathTextAsset, m_travelerXmlFilePathTextAsset,
        m_cassXmlFilePathTextAsset, m_fireXmlFilePathTextAsset, m_yetiXmlFilePathTextAsset,
        m_fireperson2XmlFilePathTextAsset, m_firespiritXmlFilePathTextAsset,
        m_npcXmlFilePathTextAsset, m_npc2XmlFilePathTextAsset, m_cass2XmlFilePathTextAsset,
        m_darroXmlFilePathTextAsset, m_taviksXmlFilePathTextAsset, m_cass3XmlFilePathTextAsset,
        m_swapguyXmlFilePathTextAsset, m_bridgeWomanXmlFilePathTextAsset,
        m_templeGuidianXmlFilePathTextAsset, m_cass4XmlFilePathTextAsset,
        m_examinerXmlFilePathTextAsset, m_swapGuyXmlFilePathTextAsset, m_playerNeedsHelpTextAsset,
        m_cassL7XmlFilePathTextAsset, m_darroL7XmlFilePathTextAsset,
        m_firepersonL7XmlFilePathTextAsset, m_kogXmlFilePathTextAsset;

    // ---- flags of the running conversation; other components use these ----
    bool m_voiceCanStart = true;
    bool m_bNPC1AnimationPlayOnce = false;
    bool m_bNPC2AnimationPlayOnce = false;
    bool m_bAutoConversationUnFinished = true;
    float m_autoSceneStartTime = 0.f;
    bool m_bTalkedWithGuardian = false;
    bool m_bTalkedWithMentor = false;
    bool m_bCassFiremanTalkStart = false;
    bool m_BoolSkipVoiceErrorLevel2 = false;
    bool m_bL7NeedHelpOptionA = false;
    bool m_bL7UnNeedHelpOptionB = false;
    std::vector<bool> m_bChiceSelectedDetector;

    // ---- questionnaire ----
    std::vector<int> m_PHQAAnswers;
    int m_PHQAAnswerIndex = 0;
    int m_iPerPHQAQuestionScore = 0;
    int m_iQ9Score = 0;
    // One record per recorded answer, in answer order; the research upload's.
    std::vector<Question> PHQAData;
    // The questionnaire has nine questions; an answer beyond them has no slot.
    static constexpr int kPHQAQuestionCount = 9;

    // ---- voice ----
    using VoiceClip = std::shared_ptr<engine::AudioClip>;
    // The voice clips of each level (scene data); a clip is found by its name.
    std::vector<VoiceClip> L1AudioFileList, L2AudioFileList, L3AudioFileList, L4AudioFileList,
        L5AudioFileList, L6AudioFileList, L7AudioFileList;
    float spatialBlend = 0.8f;
    // The one source of every voice clip, on the runner's own object.
    engine::Ref<engine::AudioSource> m_characterVoiceAS;

    // References the level's conversation files; reading them is the
    // enabling step's business.
    void LoadLevelConversation(int _levelNum);

    static bool IsAutoTalkScene(std::string_view _currentSceneName);
    // The clip of the current level's list with that name, or none.
    VoiceClip GetCharacterVoiceFile(std::string_view _audioNameFromXML) const;
    void PlayVoice(std::string_view _theSceneName, std::string_view _soundFileName);
    void PlayAutoTalkScenes(std::string_view _autoSceneName, float _eachConversationTime);
    void AutoConversationSceneSwitch();

    // ---- the interface pass ----
    void DisplayStatementText();
    void DisplaySubMultichoicetext();
    // The questionnaire: a "MultiChoice" scene, scored and recorded on Next.
    void DisplayMultiChoiceText(int _levelNum);
    void DisplayNonVoiceText();
    engine::Color SwitchCharacterNameColor();
    bool IsOptionsSelected() const;
    void OptionSelecetionReset(int option);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    bool IsHope() const;
    void MoveSpeakerScene(const std::string& scene);
    void StepBack(LoadTalkSceneXMLData& data, const std::string& scene, bool hope);
    // Reads a speaker's file (and its companion, if any) into the records.
    void ReadFiles(const TextAsset& file, const TextAsset* second, std::string_view label);
    void SpeakerSwitch();
    void GuideStart();
    void LockMovement();
    std::string CommonMultichoiceCode(std::string_view letter, int index, const std::string& scene);
    void CheckFontSize();
    // The voice source on the runner's own object.
    void CreateVoiceSource();
    void StartVoiceClip(const VoiceClip& clip, const engine::GameObject* speaker);
    void StopVoice();
    bool VoiceReachedEnd() const;

    std::string m_currentScene;
    std::string _mPriviousScene;
    std::string tuiScene;
    bool m_firstFrameDone = false;
};
