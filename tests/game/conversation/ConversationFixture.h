#pragma once
// The smallest world a conversation runs in: the dialogue canvas, "GUI" with
// the reader and the runner, and the skin styles the runner draws with.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/gui/GuiModule.h"
#include "engine/gui/GuiSkin.h"
#include "engine/ui/Text.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"

class ConversationTest : public testing_support::EngineTest {
protected:
    // For tests that read only records of their own: the game's talk files,
    // which the runner reads for a level's speakers, stay out of the way.
    // Call before SetUp.
    void KeepTalkFilesOut() {
        m_noTalkFiles = true;
        RestartEngine();
    }
    engine::EngineConfig MakeConfig() override {
        engine::EngineConfig config = EngineTest::MakeConfig();
        if (m_noTalkFiles) config.contentFolder = m_folder.path() / "no-talk-files";
        return config;
    }
    bool m_noTalkFiles = false;

    void SetUp() override {
        engine::Resources::Instantiate("DynamicUI/DialogueCanvas");
        canvas = TextDisplayCanvas::instance.Get();
        ASSERT_NE(canvas, nullptr);

        gui = engine::GameObject::Create("GUI");
        gui->SetActive(false);
        reader = gui->AddComponent<LoadTalkSceneXMLData>();
        runner = gui->AddComponent<TalkScenes>();
        runner->SetEnabled(false);
        runner->m_skin = engine::GuiSkin::Create();
        for (const char* style : {"CharacterNameColor", "NormalSizeDilogBox", "FullSizeDialogBox",
                                  "dilogBoxNextButton"}) {
            runner->m_skin->AddCustomStyle(engine::GuiStyle(style));
        }
        while (runner->m_skin->customStyles.size() < 31) {
            runner->m_skin->AddCustomStyle(engine::GuiStyle("speaker"));
        }
        gui->SetActive(true);
        // The guide's own start belongs to another test.
        Global::levelStarted = true;
    }

    void Load(const std::string& file) { ASSERT_TRUE(reader->GeneralReadFromXML(file)); }

    // A conversation with the speaker, resumed at the scene (Hope's pointer
    // for Hope), as a handler hands back.
    void Begin(int level, const std::string& speaker, const std::string& scene) {
        Global::CurrentLevelNumber() = level;
        Global::CurrentInteractNPC() = speaker;
        Global::TempTalkCharacter = speaker;
        runner->SetEnabled(true);
        if (speaker == "Hope") {
            runner->m_currentTuiScene() = scene;
        } else {
            runner->SetCurrentDialogue(scene);
        }
    }

    const std::vector<engine::DrawRecord>& Drawn() {
        return engine().GetModule<engine::GuiModule>().drawRecords();
    }

    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        return text ? text->text() : std::string("<none>");
    }
    static bool Shows(const engine::Component* c) {
        return c && c->gameObject()->activeInHierarchy();
    }
    template <class T>
    static bool Shows(const engine::Ref<T>& c) {
        return Shows(static_cast<const engine::Component*>(c.Get()));
    }

    TextDisplayCanvas* canvas = nullptr;
    engine::GameObject* gui = nullptr;
    LoadTalkSceneXMLData* reader = nullptr;
    TalkScenes* runner = nullptr;
};
