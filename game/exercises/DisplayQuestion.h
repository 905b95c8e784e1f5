#pragma once
// A gnat's spoken multiple-choice question, asked on the dialogue canvas's
// choice box while the component is enabled. Its callers (the level 4
// circle, the level 5 pick-a-gnat game, the level 6 gnat talks) poll the
// answer. An enabled question that is not showing and was never answered
// right asks itself again a second later.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiSkin.h"
#include "game/state/Links.h"
#include "game/world/Links.h"

namespace engine {
class AudioSource;
}

class DisplayQuestion : public engine::Component, public GnatQuestionLink, public DisplayQuestionLink {
public:
    std::string Question;
    // At most four (the box's slots A to D); an empty one is not shown.
    std::vector<std::string> Options;
    std::string CorrectOption;
    engine::Ref<engine::GameObject> CorrespondingTavik;
    std::shared_ptr<engine::AudioClip> L4GnatsAudioClip;
    // The object whose sound source speaks the question.
    std::string Name;
    engine::GuiSkinPtr GUIskin;

    bool bActivated = false;
    bool bFinishedAnswering = false;
    bool bCorrectAnswer = false;
    engine::Ref<engine::AudioSource> m_Voice;
    float countdown = 1.f;

    void Activate() override;
    void Reset();

    bool FinishedAnswering() const override { return bFinishedAnswering; }
    bool CorrectAnswer() const override { return bCorrectAnswer; }
    void MarkAnsweredRight() override { bCorrectAnswer = bFinishedAnswering = true; }

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
};
