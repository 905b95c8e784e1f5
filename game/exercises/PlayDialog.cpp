/*
 * Splits the speaker's name off a line and plays the line with its voice. Start prepares Name and
 * Dialog, StartDialog raises IsPlaying, and OnGUI then keeps the statement box filled until the
 * player moves on.
 */
#include "game/exercises/PlayDialog.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(PlayDialog);

namespace {
const engine::Color kTitle{0.44f, 0.44f, 0.44f, 1.f};
constexpr std::string_view kTavik = "Tavik";
constexpr std::string_view kGnat = "Gnat";
}  // namespace

// Only a leading speaker word names the speaker: a gnat may well speak of
// a Tavik in its line.
void PlayDialog::Start() {
    // "Tavik Hello" gives the name Tavik and the text " Hello", with the space kept. A line with
    // neither word is credited to the gnat and left whole.
    Dialog = WithLineBreaks(Dialog);
    if (Dialog.starts_with(kTavik)) {
        Name = kTavik;
        Dialog.erase(0, kTavik.size());
    } else {
        Name = kGnat;
        if (Dialog.starts_with(kGnat)) Dialog.erase(0, kGnat.size());
    }
}

void PlayDialog::StartDialog() {
    StartPlaying = true;
    IsPlaying = true;
    engine::GameObject* speaker = engine::GameObject::Find(GameID);
    // Without a speaker or a sound source the line is still shown, only silently.
    m_Voice = speaker ? speaker->GetComponent<engine::AudioSource>() : nullptr;
    if (engine::AudioSource* voice = m_Voice.Get()) {
        voice->SetClip(VoiceAudilClip);
        voice->Play();
    }
}

void PlayDialog::OnGUI() {
    if (!IsPlaying) return;
    StatementBox* box = TextDisplayCanvas::instance ? TextDisplayCanvas::instance->statementBox.Get() : nullptr;
    // IsPlaying stays set, so the line appears as soon as a box exists.
    if (!box) return;
    box->gameObject()->SetActive(true);
    box->SetStatementData(Name, Dialog, kTitle);
    box->ShowNextButton(true);
    if (!box->WasNextClicked() && Global::arrowKey != "right") return;
    // Uses up the key press, so that the same "right" does not also dismiss a following line.
    Global::arrowKey.clear();
    IsPlaying = false;
    if (engine::AudioSource* voice = m_Voice.Get()) voice->Stop();
    box->gameObject()->SetActive(false);
}
