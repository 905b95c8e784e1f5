// The runner's voice step, the voice clips and the timed scenes.

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/conversation/ConversationWorld.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/state/SoundPlayer.h"
#include "game/state/TextSearch.h"

namespace {

// Gives the scenes their sound and runs the scenes that advance by the clock. Update starts a clip
// when m_voiceCanStart is set, clears that flag, and at the clip's end stops the source and
// returns most speakers to idle. Sound goes through one audio source on the runner's object, which
// CreateVoiceSource must add first. The timed part is driven from DisplayStatementText:
// AutoConversationSceneSwitch finds the row for the current scene and PlayAutoTalkScenes moves on
// once its delay has passed, asking Update for the next voice through the same flag.
struct TimedScene {
    int level;
    std::string_view speaker;
    std::string_view scene;
    float delay;  // seconds of game time
};

// The whole set: an "Auto" scene is timed only at its level and with its speaker.
constexpr std::array kTimedScenes{
    TimedScene{1, "Traveller", "AutoTravellerScene4", 6.8f},
    TimedScene{1, "Traveller", "AutoTravellerScene4_1", 3.2f},
    TimedScene{1, "Traveller", "AutoTravellerScene4_2", 5.1f},
    TimedScene{2, "Cass", "AutoL2CassScene2", 3.9f},
    TimedScene{2, "Cass", "AutoL2CassScene4", 6.f},
    TimedScene{2, "Fireperson", "AutoL2FireScene3", 4.9f},
    TimedScene{2, "Fireperson", "AutoL2FireScene5", 5.f},
    TimedScene{7, "Traveller", "AutoL7ExaminerScene3", 6.f},
    TimedScene{7, "Traveller", "AutoL7ExaminerScene4", 3.f},
    TimedScene{7, "Traveller", "AutoL7ExaminerScene5", 10.f},
};

}  // namespace

// Tests the prefix alone. A scene named "Auto..." without a row in kTimedScenes passes here, yet
// the clock does not move it on.
bool TalkScenes::IsAutoTalkScene(std::string_view _currentSceneName) {
    return _currentSceneName.starts_with("Auto");
}

// The level picks the list and the first clip of that name wins. A null result is a normal
// outcome: StartVoiceClip then plays nothing.
TalkScenes::VoiceClip TalkScenes::GetCharacterVoiceFile(std::string_view _audioNameFromXML) const {
    const std::array<const std::vector<VoiceClip>*, 7> lists{
        &L1AudioFileList, &L2AudioFileList, &L3AudioFileList, &L4AudioFileList,
        &L5AudioFileList, &L6AudioFileList, &L7AudioFileList};
    const int level = Global::CurrentLevelNumber();
    // Levels 1 to 7 map to indexes 0 to 6; without this check level 0 would read before the array.
    if (level < 1 || level > 7) return nullptr;
    for (const VoiceClip& clip : *lists[level - 1]) {
        if (clip && clip->name() == _audioNameFromXML) return clip;
    }
    return nullptr;
}

// Each call adds another source, so it belongs in a single setup step. Before it has run, starting
// and stopping a voice do nothing.
void TalkScenes::CreateVoiceSource() {
    m_characterVoiceAS = gameObject()->AddComponent<engine::AudioSource>();
    // It plays only what a scene asks for.
    m_characterVoiceAS->SetPlayOnAwake(false);
}

void TalkScenes::StartVoiceClip(const VoiceClip& clip, const engine::GameObject* speaker) {
    engine::AudioSource* source = m_characterVoiceAS.Get();
    if (!source) return;
    // A null clip is set too: the source lets go of the previous scene's clip, and VoiceReachedEnd
    // answers false instead of judging the old one.
    source->SetClip(clip);
    // The voice comes from where the speaker stands.
    if (speaker) transform()->SetPosition(speaker->transform()->position());
    // Applied at each start, so a changed spatialBlend is heard from the next clip on.
    source->SetSpatialBlend(spatialBlend);
    if (clip) source->Play();
}

void TalkScenes::StopVoice() {
    if (m_characterVoiceAS) m_characterVoiceAS->Stop();
}

bool TalkScenes::VoiceReachedEnd() const {
    const engine::AudioSource* source = m_characterVoiceAS.Get();
    return source && source->clip() && source->time() >= source->clip()->length();
}

void TalkScenes::Update() {
    CheckFontSize();
    LoadTalkSceneXMLData* data = m_loadSceneData.Get();
    // A copy, so the whole update works with one speaker even if the global name changes during
    // it.
    const std::string speaker = Global::CurrentInteractNPC();

    // Starting the current scene's clip, once per scene change.
    if (data) {
        if (speaker == "Hope") {
            const std::string type = data->GetQuestionType(tuiScene);
            // Other question types leave m_voiceCanStart set, so the request waits until a
            // statement or a sub-question is current.
            if (type == "Statement" && m_voiceCanStart) {
                if (!tuiScene.empty()) PlayVoice(tuiScene, data->GetSoundFileName(tuiScene));
                // Cleared even when tuiScene is empty and nothing was played; the request is used
                // up either way.
                m_voiceCanStart = false;
            } else if (type == "SubMultiChoiceQuestion") {
                // Stands outside the voice check and so runs on every update of such a scene, not
                // just when its clip starts.
                game::ReleaseLevel3Camera(m_currentScene, tuiScene);
                if (m_voiceCanStart) {
                    if (!tuiScene.empty()) PlayVoice(tuiScene, data->GetSoundFileName(tuiScene));
                    m_voiceCanStart = false;
                }
            }
        } else {
            const std::string type = data->GetQuestionType(m_currentScene);
            if (type == "Statement" && m_voiceCanStart) {
                PlayVoice(m_currentScene, data->GetSoundFileName(m_currentScene));
                m_voiceCanStart = false;
            } else if (type == "SubMultiChoiceQuestion") {
                if (data->GetCameraID(m_currentScene).empty() || m_BoolSkipVoiceErrorLevel2) {
                    m_BoolSkipVoiceErrorLevel2 = false;
                }
                if (m_voiceCanStart) {
                    PlayVoice(m_currentScene, data->GetSoundFileName(m_currentScene));
                    m_voiceCanStart = false;
                }
            }
        }
    }

    // Ending a clip that has played to its end.
    const bool checkEnd = speaker == "Hope" || !game::Contains(speaker, "Fake");
    // A speaker with "Fake" in the name is passed over: the clip is not stopped here and the
    // character is not sent to idle.
    if (checkEnd && VoiceReachedEnd()) {
        StopVoice();
        if (speaker != "Hope") {
            // While Cass walks, no speaker is sent to idle at the end of a clip, whoever is
            // talking.
            const bool cassWalking = game::IsPlayingClip(engine::GameObject::Find("Cass"), "walk");
            const bool keepsOwnAnimation = speaker == "FirespiritA" || speaker == "KingOfGnats" ||
                                           speaker == "OptimizationDoorPoint";
            if (!cassWalking && !keepsOwnAnimation) {
                engine::Log::Info("NPC: " + speaker);
                engine::GameObject* character = engine::GameObject::Find(speaker);
                if (game::HasAnimation(character)) {
                    engine::Log::Info("NPC: " +
                                      std::to_string(game::AnimationClipCount(character)));
                    game::CrossFade(speaker, "idle");
                }
            }
        }
    }

    // The fire spirit's talk holds the player still, whatever else allows it.
    if (speaker == "FirespiritA") {
        engine::GameObject* player = Global::GetPlayer();
        // Fades only when idle is not already playing, since this block is reached on every update
        // of the talk.
        if (player && !game::IsPlayingClip(player, "idle")) game::CrossFade(player->name(), "idle");
        if (player) {
            if (auto* movement =
                    dynamic_cast<PlayerMovementLink*>(player->GetComponent("PlayerMovement"))) {
                movement->SetMovement(false, "TalkScenes");
            }
        }
    }
}

void TalkScenes::PlayVoice(std::string_view /*_theSceneName*/, std::string_view _soundFileName) {
    const std::string speaker = Global::CurrentInteractNPC();
    engine::GameObject* character = engine::GameObject::Find(speaker);
    // The voice starts before any check on the character: with no such object it still plays, from
    // where the runner stands, and just the animation is dropped.
    StartVoiceClip(GetCharacterVoiceFile(_soundFileName), character);

    // Speakers without a talk animation of their own.
    if (speaker == "Hope" || game::Contains(speaker, "Firespirit") ||
        game::Contains(speaker, "Tavik") || speaker == "Boy" || speaker == "Girl") {
        return;
    }
    if (!character) return;
    // Gestures in progress are not cut off by the talk animation.
    const bool busy = (speaker == "guardian" && game::IsPlayingClip(character, "point")) ||
                      (speaker == "Mentor" && game::IsPlayingClip(character, "give")) ||
                      (speaker == "Traveller" && game::IsPlayingClip(character, "breath"));
    // The Mentor's case arises in DisplayStatementText, which asks for "give" and for the next
    // voice in the same step; fading to "talk" at once would cut the handover short.
    if (!busy || speaker == "Swampguy") game::CrossFade(speaker, "talk");
}

void TalkScenes::AutoConversationSceneSwitch() {
    const int level = Global::CurrentLevelNumber();
    // Rows are compared with the live speaker and scene, and the loop does not stop at a match.
    // When one row advances to the scene of a later row, that row starts its clock in the same
    // call.
    for (const TimedScene& row : kTimedScenes) {
        if (row.level != level || row.speaker != Global::CurrentInteractNPC() ||
            row.scene != m_currentScene) {
            continue;
        }
        // True means that the clock for this scene has not started yet. The first pass notes the
        // time and runs the one-time effects; later passes just compare times, until
        // PlayAutoTalkScenes sets the flag again for the next scene.
        if (m_bAutoConversationUnFinished) {
            m_autoSceneStartTime = engine::Time::time();
            m_bAutoConversationUnFinished = false;
            m_voiceCanStart = true;
            if (row.scene == "AutoTravellerScene4") {
                if (engine::GameObject* player = Global::GetPlayer()) {
                    game::CrossFade(player->name(), "breath");
                }
                SoundPlayer::PlaySound("sfx_breath", 1.f);
            } else if (row.scene == "AutoL2CassScene2") {
                m_bCassFiremanTalkStart = true;
            }
        }
        PlayAutoTalkScenes(row.scene, row.delay);
    }
}

void TalkScenes::PlayAutoTalkScenes(std::string_view _autoSceneName, float _eachConversationTime) {
    // The delay must be exceeded, not just reached: AutoL2CassScene4 with its 6 seconds, started
    // at 100, still waits at 106 and advances on the first pass after that.
    if (engine::Time::time() - m_autoSceneStartTime <= _eachConversationTime) {
        m_bAutoConversationUnFinished = false;
        return;
    }

    if (Global::CurrentLevelNumber() == 2) {
        // Cass and the fire person take turns at every advance.
        if (Global::CurrentInteractNPC() == "Cass") {
            // The call returns a reference, so this changes the global speaker. The next timed row
            // matches only with the right speaker, and the else below keeps the turn from being
            // handed straight back.
            Global::CurrentInteractNPC() = "Fireperson";
            game::CrossFade("Cass", "idle");
            game::CrossFade("Fireperson", "talk");
            engine::GameObject* cass = engine::GameObject::Find("Cass");
            if (auto* approach = cass ? cass->GetComponent("CharacterInteraction") : nullptr) {
                approach->SetEnabled(false);
            }
        } else if (Global::CurrentInteractNPC() == "Fireperson") {
            Global::CurrentInteractNPC() = "Cass";
            game::CrossFade("Cass", "talk");
            game::CrossFade("Fireperson", "idle");
            if (Global::PreviousSceneName == "AutoL2FireScene5") game::CrossFade("Cass", "take");
        }
        // m_currentScene still names the scene being left, because MoveSpeakerScene comes further
        // down; the ember is handed over as that scene ends.
        if (m_currentScene == "AutoL2FireScene5") {
            engine::GameObject* handler = engine::GameObject::Find("L2GUI");
            engine::Component* component =
                handler ? handler->GetComponent("TerminateCassFiremanScene") : nullptr;
            if (auto* link = dynamic_cast<FirePersonSceneLink*>(component)) {
                link->SetFirePersonConversationFinished(true);
            }
            Global::NPCGiveAwayObject("Fireperson", "give", "Ember");
            Global::m_pickNPCName = "Cass";
            Global::m_PickAniName = "take";
            m_voiceCanStart = true;
            engine::Log::Info("Fireman gives ember to Cass..........");
        }
    }

    // Without scene data the next name is empty, and the speaker is moved to that empty name.
    const std::string next =
        m_loadSceneData ? m_loadSceneData->GetNextSceneName(_autoSceneName) : std::string();
    MoveSpeakerScene(next);
    // Set after the move, so the next timed scene begins its own clock instead of measuring from
    // this one's start.
    m_bAutoConversationUnFinished = true;

    if (next == "TerminateTalkScene") {
        // The player walks off to where the scene's end handler expects it,
        // when the level has that spot.
        engine::GameObject* spot = Global::GetGameObjectByID("37004");
        engine::GameObject* facing = Global::GetGameObjectByID("37001");
        // Both objects are needed, one to walk to and one to face; if either is missing the player
        // stays put and the talk still ends.
        if (spot && facing) {
            if (engine::GameObject* player = Global::GetPlayer())
                game::CrossFade(player->name(), "walk");
            game::WalkPlayerTo(spot->transform()->position(), facing->transform()->position(),
                               true);
        }
        if (TextDisplayCanvas::instance) TextDisplayCanvas::instance->HideStatement();
    }
}
