#include "content/ui/ConversationGui.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/gui/GuiSkin.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/screens/ResultBarchart.h"

namespace {

struct Voice {
    const char* name;
    float seconds;
};

// The guide's level 1 voice clips, as long as their lines take to say.
constexpr Voice kGuideLevel1[] = {
    {"guide_l1_welcome", 5.5f},      {"guide_l1_skills", 6.f},   {"guide_l1_question", 3.f},
    {"guide_l1_places", 6.5f},       {"guide_l1_yourself", 4.f}, {"guide_l1_goodbye", 5.f},
    {"guide_l1_welcome_back", 3.5f},
};

}  // namespace

// The styles the runner draws text-only scenes with. The runner colours
// custom style 30 for the speaker and draws the name with the style
// "CharacterNameColor": they are one style.
engine::GuiSkinPtr MakeConversationSkin() {
    auto skin = engine::GuiSkin::Create("ConversationSkin");
    for (const char* name : {"NormalSizeDilogBox", "FullSizeDialogBox", "dilogBoxNextButton"}) {
        skin->AddCustomStyle(engine::GuiStyle(name));
    }
    while (skin->customStyles.size() < 30) skin->AddCustomStyle(engine::GuiStyle("dialogue"));
    skin->AddCustomStyle(engine::GuiStyle("CharacterNameColor"));
    return skin;
}

engine::GameObject* MakeConversationGui() {
    engine::Resources::Instantiate("DynamicUI/DialogueCanvas");

    engine::GameObject* gui = engine::GameObject::Create("GUI");
    gui->AddComponent<LoadTalkSceneXMLData>();
    auto* runner = gui->AddComponent<TalkScenes>();
    runner->m_skin = MakeConversationSkin();
    for (const Voice& voice : kGuideLevel1) {
        runner->L1AudioFileList.push_back(
            std::make_shared<engine::AudioClip>(voice.name, voice.seconds));
    }
    // The loading screen starts the guide's conversation.
    runner->SetEnabled(false);
    // The questionnaire's chart, which its last question switches on.
    gui->AddComponent<ResultBarchart>()->SetEnabled(false);
    return gui;
}
