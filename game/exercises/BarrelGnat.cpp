/*
 * Flies its object towards a centre point and then speaks one line. Start places it and prepares
 * its words; Update goes from flight to conversation to standby, where it rests. The voice and the
 * display objects are looked up by name when needed and skipped if missing, but the flight waits
 * until its centre exists.
 */
#include "game/exercises/BarrelGnat.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenOverlays.h"
#include "game/conversation/LoadTalkSceneXMLData.h"

ENGINE_REGISTER_COMPONENT(BarrelGnat);

namespace {
constexpr float kNear = 1.f;
}  // namespace

void BarrelGnat::Start() {
    GnatWords = WithLineBreaks(GnatWords);
    if (engine::GameObject* from = engine::GameObject::Find("FlyFrom"))
        transform()->SetPosition(from->transform()->position());
}

void BarrelGnat::ShowWords(bool shown) {
    if (auto* paper = engine::FindOnObject<engine::OverlayTexture>("TalkPaper")) paper->SetEnabled(shown);
    if (auto* words = engine::FindOnObject<engine::ScreenText>("Conversation")) {
        words->SetText(shown ? GnatWords : std::string());
        words->SetEnabled(shown);
    }
}

void BarrelGnat::Update() {
    auto* voice = engine::FindOnObject<engine::AudioSource>("Cube");
    switch (Status) {
        case BarrelGnatStatus::FlyToPosition: {
            engine::GameObject* centre = engine::GameObject::Find("FlyToCenter");
            if (!centre) break;
            const engine::Vector3 to = centre->transform()->position();
            // Covers a share of the remaining distance, so the flight slows as it nears: 10 units
            // away, a frame of 0.02 seconds moves it 0.2 units. It would never quite arrive, which
            // is why being closer than kNear counts as there.
            transform()->SetPosition(glm::mix(transform()->position(), to, std::min(engine::Time::deltaTime(), 1.f)));
            if (glm::distance(transform()->position(), to) >= kNear) break;
            if (voice) {
                voice->Play();
                voice->SetTime(StartTime);
            }
            ShowWords(true);
            Status = BarrelGnatStatus::InConversation;
            break;
        }
        case BarrelGnatStatus::InConversation:
            // The line ends at EndTime or when the voice stops by itself, whichever is first.
            // Without a voice the words go away on the next Update.
            if (voice && voice->isPlaying() && voice->time() < EndTime) break;
            if (voice) voice->Stop();
            ShowWords(false);
            Status = BarrelGnatStatus::Standby;
            break;
        case BarrelGnatStatus::FlyingAway:
        case BarrelGnatStatus::Standby:
            break;
    }
}
