/*
 * Asks one multiple-choice question and repeats it until it is answered correctly. Update runs a
 * countdown and calls Activate, which starts the voice; from then on OnGUI fills the canvas's
 * shared choice box on each pass until a choice is confirmed. A wrong answer restarts the
 * countdown at one second, after which the question returns, while a right one sets bCorrectAnswer
 * and stops Update from asking again.
 */
#include "game/exercises/DisplayQuestion.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/render/ScreenOverlays.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(DisplayQuestion);

namespace {
const engine::Color kGnatTitle{0.44f, 0.44f, 0.44f, 1.f};
constexpr int kChoiceSlots = 4;
}  // namespace

void DisplayQuestion::Start() {
    Question = WithLineBreaks(Question);
    for (std::string& option : Options) option = WithLineBreaks(option);
    FontSizeManager::checkFontSize(GUIskin);
}

void DisplayQuestion::Activate() {
    bActivated = true;
    bFinishedAnswering = false;
    engine::GameObject* speaker = engine::GameObject::Find(Name);
    m_Voice = speaker ? speaker->GetComponent<engine::AudioSource>() : nullptr;
    if (engine::AudioSource* voice = m_Voice.Get()) {
        voice->SetClip(L4GnatsAudioClip);
        voice->SetVolume(1.f);
        voice->SetDopplerLevel(1.f);
        voice->SetMinDistance(100.f);
        voice->Play();
    }
}

// Leaves bCorrectAnswer and countdown alone: a solved question stays closed, and an unsolved one
// whose countdown has run out opens again on the next Update.
void DisplayQuestion::Reset() {
    bActivated = false;
    bFinishedAnswering = false;
}

void DisplayQuestion::Update() {
    if (bActivated || bCorrectAnswer) return;
    countdown -= engine::Time::deltaTime();
    if (countdown <= 0.f) Activate();
}

void DisplayQuestion::OnGUI() {
    if (!bActivated || bFinishedAnswering) return;
    engine::Gui::SetSkin(GUIskin);
    MultiChoiceBox* box = TextDisplayCanvas::instance ? TextDisplayCanvas::instance->multiChoiceBox.Get() : nullptr;
    if (!box) return;
    box->gameObject()->SetActive(true);
    box->overrideSelfHide = true;
    box->SetStatementData("Gnat", Question, kGnatTitle, "");
    box->hideChoises();
    int shownCount = 0;
    // Options beyond the fourth are not shown and cannot be chosen: six options give a count of 4.
    const int count = std::min<int>(static_cast<int>(Options.size()), kChoiceSlots);
    for (int i = 0; i < count; ++i) {
        int shown = 0;
        box->SetChoice(i, Options[i], shown);
        shownCount += shown;
    }
    box->ChangeSize(shownCount);

    // Confirming does nothing until an option is selected. The right arrow key works like the next
    // button.
    if (!box->IsAnyOptionSelected()) return;
    const bool next = box->WasNextClicked() || Global::arrowKey == "right";
    if (!next) return;
    // Cleared so that the same key press is not taken as a second confirmation later.
    Global::arrowKey.clear();
    const int chosen = box->SelectedOption();
    // Compares the option's text and not its position, so options can be reordered without
    // touching CorrectOption. The range check keeps a selection outside the shown options from
    // being read.
    if (chosen >= 0 && chosen < count && Options[chosen] == CorrectOption) bCorrectAnswer = true;
    bFinishedAnswering = true;
    if (engine::AudioSource* voice = m_Voice.Get()) voice->Stop();
    for (const char* paper : {"TalkPaper", "TalkPaperSmall"}) {
        if (engine::GameObject* o = engine::GameObject::Find(paper)) {
            if (auto* overlay = o->GetComponent<engine::OverlayTexture>()) overlay->SetEnabled(false);
        }
    }
    // Lets Update count again; Activate later clears bFinishedAnswering for the next try.
    bActivated = false;
    countdown = 1.f;
    // The next question on the box starts with nothing chosen.
    box->ResetSelection();
    box->gameObject()->SetActive(false);
}
