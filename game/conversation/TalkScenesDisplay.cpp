// The runner's interface pass: the current scene drawn by its question type
// and the player's steps through the conversation.

#include <array>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/gui/Gui.h"
#include "game/conversation/ConversationWorld.h"
#include "game/conversation/Links.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/conversation/Utf8Text.h"
#include "game/state/Global.h"

namespace {

// Draws the current scene on each interface pass and moves the conversation on when the player
// steps or answers. OnGUI picks a draw method by the scene's question type; Hope's talk runs on
// tuiScene and other speakers' on m_currentScene, so the two keep separate places. The draw
// methods take input from the box's clicks or from Global::arrowKey and Global::multiChoice. A
// step changes the scene name and sets m_voiceCanStart, which Update reads to start the new
// scene's clip.
constexpr std::array<std::string_view, 4> kLetters{"A", "B", "C", "D"};

// A scene whose type matches none of these four strings draws nothing here. Hope's branch of OnGUI
// knows just the first two.
constexpr std::string_view kStatement = "Statement";
constexpr std::string_view kSubMultiChoice = "SubMultiChoiceQuestion";
constexpr std::string_view kMultiChoice = "MultiChoice";
constexpr std::string_view kNonVoiceStatement = "NonVoiceStatement";

// std::to_chars writes the shortest text that reads back as the same float and adds no closing
// zero, so the string is built from the two pointers: 96.f gives "96".
std::string Number(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// A one-frame key value, taken by whoever acts on it first.
bool TakeArrow(std::string_view direction) {
    // A key for another direction stays in place, so asking for "left" does not swallow a waiting
    // "right".
    if (Global::arrowKey != direction) return false;
    Global::arrowKey.clear();
    return true;
}

}  // namespace

// Puts back the flag that CommonMultichoiceCode raises for answer A in L4GuideScene24; being
// static, it would otherwise keep that value for the life of the process.
ENGINE_STATICS_RESET(L4EnterTextsFields) {
    L4EnterTextsFields::m_bTriggered = false;
}

// Returns the colour for the canvas boxes and also writes it into the skin. DisplayNonVoiceText
// calls it for the write and drops the result.
engine::Color TalkScenes::SwitchCharacterNameColor() {
    const std::string& speaker = Global::CurrentInteractNPC();
    engine::Color colour{0.82f, 0.f, 0.54f, 1.f};
    if (speaker == "Guide") {
        colour = {0.07f, 0.14f, 0.4f, 1.f};
    } else if (speaker == "Mentor") {
        colour = {0.64f, 0.f, 0.f, 1.f};
    }
    auto& styles = engine::Gui::skin().customStyles;
    // Index 30 needs at least 31 styles; with a shorter list the skin is left alone and the caller
    // still gets its colour.
    if (styles.size() > 30) styles[30].normal.textColor = colour;
    return colour;
}

bool TalkScenes::IsOptionsSelected() const {
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    return canvas && canvas->multiChoiceBox && canvas->multiChoiceBox->IsAnyOptionSelected();
}

void TalkScenes::OptionSelecetionReset(int option) {
    // Refilling gives the list four entries whatever it held, which makes the index below valid.
    // Option 2 gives false, false, true, false; -1 or 4 leaves all four false.
    m_bChiceSelectedDetector.assign(4, false);
    if (option >= 0 && option < 4) m_bChiceSelectedDetector[option] = true;
}

void TalkScenes::OnGUI() {
    engine::Gui::SetDepth(-1);
    // The skin is set before anything is drawn, because SwitchCharacterNameColor changes the skin
    // in use and DisplayNonVoiceText names its styles.
    engine::Gui::SetSkin(m_skin);
    engine::Log::Info(Number(engine::Screen::dpi()));

    LoadTalkSceneXMLData* data = m_loadSceneData.Get();
    if (!data) return;
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();

    // Hope's scenes are handled in full in this branch; its return keeps m_currentScene, the place
    // in the other speaker's talk, from being drawn in the same pass.
    if (IsHope()) {
        if (data->GetQuestionType(tuiScene) == kStatement) {
            if (canvas) canvas->HideMultiChoice();
            const std::string camera = data->GetCameraID(tuiScene);
            if (!camera.empty()) Global::MoveCameraBasedOnID(camera);
            DisplayStatementText();
        }
        // The type is read again instead of using an else: DisplayStatementText may just have
        // moved tuiScene to a question, which is then drawn in this same pass.
        if (data->GetQuestionType(tuiScene) == kSubMultiChoice) {
            if (canvas) canvas->HideStatement();
            const std::string camera = data->GetCameraID(tuiScene);
            if (!camera.empty()) Global::MoveCameraBasedOnID(camera);
            game::ReleaseLevel3Camera(m_currentScene, tuiScene);
            DisplaySubMultichoicetext();
        }
        return;
    }

    const std::string& speaker = Global::CurrentInteractNPC();
    if (data->GetQuestionType(m_currentScene) == kStatement) {
        if (canvas) {
            canvas->HideMultiChoice();
        } else {
            engine::Log::Error("No text display canvas! Is it enabled in the heirachy.");
        }
        const std::string clip = data->GetObjectAnimationName(m_currentScene);
        // OnGUI runs many times for one scene, so the flag lets the clip start once. A scene
        // without a clip leaves the flag set; DisplayStatementText sets it again on a step
        // forward.
        if (m_bNPC1AnimationPlayOnce && !clip.empty()) {
            game::CrossFade(speaker, clip);
            m_bNPC1AnimationPlayOnce = false;
        }
        const std::string otherClip = data->GetOtherObjAniName(m_currentScene);
        if (m_bNPC2AnimationPlayOnce && !otherClip.empty()) {
            game::CrossFade(data->GetOtherObjCharacterName(m_currentScene), otherClip);
            m_bNPC2AnimationPlayOnce = false;
        }
        const std::string camera = data->GetCameraID(m_currentScene);
        // The guide scene frames its statements itself.
        if (!camera.empty() && engine::SceneManager::GetActiveScene().name != "GuideScene") {
            Global::MoveCameraBasedOnID(camera);
        }
        DisplayStatementText();
    }
    if (data->GetQuestionType(m_currentScene) == kSubMultiChoice) {
        if (canvas) canvas->HideStatement();
        const std::string clip = data->GetObjectAnimationName(m_currentScene);
        if (!clip.empty()) game::CrossFade(speaker, clip);
        const std::string camera = data->GetCameraID(m_currentScene);
        if (camera.empty() || m_BoolSkipVoiceErrorLevel2) {
            m_BoolSkipVoiceErrorLevel2 = false;
        } else {
            Global::MoveCameraBasedOnID(camera);
        }
        DisplaySubMultichoicetext();
    }
    if (data->GetQuestionType(m_currentScene) == kMultiChoice) {
        // The mood questionnaire draws these scenes.
        if (canvas) canvas->HideStatement();
        game::CrossFade(speaker, "idle");
        DisplayMultiChoiceText(Global::CurrentLevelNumber());
    }
    if (data->GetQuestionType(m_currentScene) == kNonVoiceStatement) DisplayNonVoiceText();
}

void TalkScenes::DisplayStatementText() {
    LoadTalkSceneXMLData* data = m_loadSceneData.Get();
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    if (!data || !canvas) return;

    const engine::Color colour = SwitchCharacterNameColor();
    const bool hope = IsHope();
    // A copy taken before the timed switch below. If that switch moves m_currentScene, this pass
    // still draws the old scene's text and the new text follows on the next pass.
    const std::string scene = hope ? tuiScene : m_currentScene;
    if (!hope && IsAutoTalkScene(m_currentScene)) {
        AutoConversationSceneSwitch();
        // The timed end has already hidden the statement; going on would show the box again for a
        // conversation that is over.
        if (m_currentScene == "TerminateTalkScene") return;
    }

    StatementBox* box =
        canvas->ShowStatementBox(data->GetCharacterName(scene), data->LoadVoiceText(scene), colour,
                                 data->PreviousButtonExist(scene), data->NextButtonExist(scene));

    if (data->PreviousButtonExist(scene)) {
        bool back = false;
        // The box holds a click until it is read, so the flag is cleared here to make one click
        // count as one step.
        if (box && box->previousClicked) {
            box->previousClicked = false;
            back = true;
        } else {
            back = TakeArrow("left");
        }
        if (back) {
            StepBack(*data, scene, hope);
        }
    }

    // A reference, unlike the copy above: after a timed switch or a step back it names the new
    // scene, and Next is judged by that one.
    const std::string& now = hope ? tuiScene : m_currentScene;
    if (!data->NextButtonExist(now)) return;
    if (box && box->nextClicked) {
        box->nextClicked = false;
    } else if (Global::arrowKey != "right") {
        return;
    }
    Global::arrowKey.clear();
    StopVoice();

    if (hope) {
        tuiScene = data->GetNextSceneName(tuiScene);
        m_voiceCanStart = true;
        return;
    }

    // The mentors hand the player the level's key object as they speak on.
    const int level = Global::CurrentLevelNumber();
    // m_currentScene is still the scene being left, so this check has to run before
    // MoveSpeakerScene; the gift goes over as the player leaves L3MentorScene2 or L6MentorScene3.
    std::string_view gift;
    if (level == 3 && m_currentScene == "L3MentorScene2") gift = "_[id]30008_blinc";
    if (level == 6 && m_currentScene == "L6MentorScene3") gift = "_[id]30009_rapakey";
    if (!gift.empty()) {
        Global::NPCGiveAwayObject("Mentor", "give", gift);
        engine::GameObject* player = Global::GetPlayer();
        Global::m_pickNPCName = player ? player->name() : std::string();
        Global::m_PickAniName = "take";
    }

    std::string next;
    if (Global::CurrentInteractNPC() == "Guide" && m_currentScene.find("_A") != std::string::npos) {
        // The questionnaire's last answer decides whether the guide follows up.
        next = m_iQ9Score >= 1 ? std::string("GuideScene9_A11")
                               : data->GetNextSceneName(m_currentScene);
        // The score is spent by one step. GuideScene9_A11 itself contains "_A", so a score of 2
        // left standing would send the guide from that scene back to it at every Next.
        m_iQ9Score = 0;
    } else {
        next = data->GetNextSceneName(m_currentScene);
    }
    MoveSpeakerScene(next);
    m_voiceCanStart = true;
    m_bNPC1AnimationPlayOnce = true;
    m_bNPC2AnimationPlayOnce = true;
}

// One step back to the scene's previous scene, for the speaker or for Hope.
void TalkScenes::StepBack(LoadTalkSceneXMLData& data, const std::string& scene, bool hope) {
    StopVoice();
    const std::string previous = data.GetPreSceneName(scene);
    if (hope) {
        tuiScene = previous;
    } else {
        MoveSpeakerScene(previous);
    }
    m_voiceCanStart = true;
}

// Runs as soon as a letter is chosen, not when Next confirms it, and again on each pass that still
// finds it chosen. Its effects must therefore bear repeating. The caller here ignores the returned
// scene and looks it up again on Next.
std::string TalkScenes::CommonMultichoiceCode(std::string_view letter, int index,
                                              const std::string& scene) {
    if (Global::multiChoice == letter) Global::multiChoice.clear();
    OptionSelecetionReset(index);
    // Only A and B answer the yes-or-no questions these flags stand for.
    if (!IsHope() && (letter == "A" || letter == "B")) {
        // Changing from A to B before Next turns the flags around: A gives true and false, B gives
        // false and true. C and D leave them as they were.
        const bool optionA = letter == "A";
        if (scene == "L4GuideScene24") L4EnterTextsFields::m_bTriggered = optionA;
        m_bL7NeedHelpOptionA = optionA;
        m_bL7UnNeedHelpOptionB = !optionA;
    }
    return m_loadSceneData ? m_loadSceneData->GetSubMultichoiceNextSceneName(scene, letter)
                           : std::string();
}

void TalkScenes::DisplaySubMultichoicetext() {
    LoadTalkSceneXMLData* data = m_loadSceneData.Get();
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    MultiChoiceBox* box = canvas ? canvas->multiChoiceBox.Get() : nullptr;
    if (!data || !box) return;

    // Next is hidden at the start of every pass and shown again further down once an option is
    // selected, so it does not linger from an earlier question.
    box->ShowNextButton(false);
    const engine::Color colour = SwitchCharacterNameColor();
    const bool hope = IsHope();
    const std::string scene = hope ? tuiScene : m_currentScene;

    box->gameObject()->SetActive(true);
    box->SetStatementData(data->GetCharacterName(scene), data->LoadVoiceText(scene), colour, "");
    std::array<std::string, 4> answers;
    int shownCount = 0;
    for (int i = 0; i < 4; ++i) {
        answers[i] = data->SubMultiChoiceGetQuestionOptions(scene, kLetters[i]);
        // Starts from 0 for each answer, so the sum that sizes the box counts just what SetChoice
        // reports for this pass.
        int shown = 0;
        box->SetChoice(i, answers[i], shown);
        shownCount += shown;
    }
    box->ChangeSize(shownCount);

    // One letter counts: the one the box reports, else a key whose answer is
    // shown. A key for an empty answer is no choice at all.
    int chosen = box->SelectedOption();
    if (chosen < 0) {
        for (int i = 0; i < 4; ++i) {
            if (Global::multiChoice == kLetters[i] && !answers[i].empty()) chosen = i;
        }
    }
    if (chosen >= 0) CommonMultichoiceCode(kLetters[chosen], chosen, scene);

    if (data->PreviousButtonExist(scene)) {
        box->ShowPreviousButton(true);
        if (box->WasPreviousClicked() || TakeArrow("left")) {
            StepBack(*data, scene, hope);
            // The answers and the choice read above belong to the scene just left, so Next must
            // not be handled with them.
            return;
        }
    }

    if (!data->NextButtonExist(scene) || !IsOptionsSelected()) return;
    box->ShowNextButton(true);
    if (!box->WasNextClicked() && Global::arrowKey != "right") return;
    Global::arrowKey.clear();

    // Type and scene of the goto both come from the one selected letter.
    const std::string letter = box->SelectedLetter();
    const std::string gotoType = data->GetSubMultichoiceGotoType(scene, letter);
    const std::string gotoScene = data->GetSubMultichoiceNextSceneName(scene, letter);

    if (hope) {
        if (Global::CurrentLevelNumber() == 4) {
            engine::Log::Info("Releasing Camera");
            game::ReleaseCamera();
        }
        if (data->GetQuestionType(tuiScene) == kSubMultiChoice) {
            // For "Imag" the goto names a script to switch to, not a scene, so tuiScene stays
            // where it is.
            if (gotoType == "Imag") {
                // Hope's handlers disable the runner themselves.
                data->SwitchScriptByName(gotoScene);
            } else {
                tuiScene = gotoScene;
            }
        }
        StopVoice();
        m_voiceCanStart = true;
        return;
    }

    if (data->GetQuestionType(m_currentScene) == kSubMultiChoice) {
        // Unlike in Hope's branch, the speaker's scene moves to the goto name as well, after the
        // script switch.
        if (gotoType == "Imag") data->SwitchScriptByName(gotoScene);
        MoveSpeakerScene(gotoScene);
    }
    // The copy still holds the answered scene here; m_currentScene may already have moved on.
    if (scene == "L7PlayerScene1" && letter == "A") {
        // The target lies one unit below the object: a height of 3 becomes 2.
        const engine::Vector3 spot =
            Global::GetObjectPositionByID("TalkToPeople") - engine::Vector3(0, 1, 0);
        game::WalkPlayerTo(spot, Global::GetObjectPositionByID("LookAtMiniGameOne"));
        Global::m_bPlayerAcceptHelp = true;
    }
    if (scene == "L7CanyonDwellerScene2_1") Global::m_bPlayerAfterFire = true;
    StopVoice();
    // Left set, the flags would carry this answer into the next question.
    // L4EnterTextsFields::m_bTriggered is not cleared here and outlasts its question.
    m_bL7NeedHelpOptionA = false;
    m_bL7UnNeedHelpOptionB = false;
    m_voiceCanStart = true;
    // The canvas needs no check: the box came from it, and a missing box has already ended the
    // method.
    canvas->HideDialogue();
}

void TalkScenes::DisplayNonVoiceText() {
    LoadTalkSceneXMLData* data = m_loadSceneData.Get();
    if (!data) return;
    SwitchCharacterNameColor();

    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    const float Fw = Global::ScreenWidth_Factor;
    const float Fh = Global::ScreenHeight_Factor;
    const std::string text = data->LoadNonVoiceText(m_currentScene);

    engine::Gui::Label(engine::Rect(0.13f * W, 0.69f * H, 725, 100),
                       data->GetCharacterName(m_currentScene), "CharacterNameColor");
    // Characters are counted, not bytes, so accented text does not reach the limit early. 99
    // characters still use the lower band, 100 take the full screen.
    if (game::Utf8CharacterCount(text) >= 100) {
        engine::Gui::Box(engine::Rect(0, 0, W, H), "", "FullSizeDialogBox");
        engine::Gui::Label(engine::Rect(130, 75, 700 * Fw, 400 * Fh), text);
    } else {
        // The band runs from 63% to 93% of the height: on a 768 pixel screen from about 484 to
        // 714.
        engine::Gui::Box(engine::Rect(0, 0.63f * H, W, 0.3f * H), "", "NormalSizeDilogBox");
        engine::Gui::Label(engine::Rect(120, 407, 725 * Fw, 100 * Fh), text);
    }

    if (!data->NextButtonExist(m_currentScene)) return;
    // Stored first so that the button is drawn on every pass, key or no key. At 1024 by 768 it is
    // about 60 pixels square, at 840, 600.
    const bool pressed = engine::Gui::Button(
        engine::Rect(0.82f * W, 0.7813f * H, 0.0586f * W, 0.0781f * H), "", "dilogBoxNextButton");
    if (!pressed && !TakeArrow("right")) return;
    // After a click a waiting arrow key may still be there; left in place, it could step the next
    // scene too.
    Global::arrowKey.clear();
    MoveSpeakerScene(data->GetNextSceneName(m_currentScene));
    m_voiceCanStart = true;
}
