#pragma once
// The conversations of a level played as a player would: answers taken by
// their letter keys, the exercises a talk hands to played on their
// screens, and Hope's talks waited for where she comes down.

#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/exercises/L3DragAndDropBlinc_DragHandler.h"
#include "game/exercises/L3DragAndDropBlinc_Inventory.h"
#include "game/exercises/L3DragAndDropBlinc_Item.h"
#include "game/screens/ListScreen.h"
#include "game/state/Global.h"

namespace e2e::play {

using engine::GameObject;

inline constexpr engine::KeyCode kAnswerKeys[] = {engine::KeyCode::A, engine::KeyCode::B,
                                                  engine::KeyCode::C, engine::KeyCode::D};

inline bool Talking(GameRunTest& run) {
    return run.Runner() && run.Runner()->isActiveAndEnabled();
}

// The exercise screen a conversation handed to, when it waits for the
// player: a word list with nothing placed gets its first word dragged onto
// its first slot; the BLINC letters go onto their places one by one, and
// then its Next is clicked. True when it acted.
inline bool PlayScreen(GameRunTest& run) {
    if (GameObject* screen = GameRunTest::ScreenOf("ListScreen")) {
        auto* list = screen->GetComponent<ListScreen>();
        if (list && list->GetChosenStrings().empty() && !list->dragAndDrops.empty() &&
            !list->snapPoints.empty()) {
            run.Step(engine::UiDriver::Drag(list->dragAndDrops[0]->ScreenCenter(),
                                            list->snapPoints[0]->ScreenCenter(), 4) +
                     2);
            return true;
        }
    }
    if (GameObject* blinc = GameObject::Find("L3DragAndDropBlinc")) {
        auto* manager = blinc->GetComponent<L3DragAndDropBlinc_Inventory>();
        if (!manager) return false;
        if (manager->oNextButton && manager->oNextButton->activeInHierarchy()) {
            run.Step(
                engine::UiDriver::Click(*manager->oNextButton->GetComponent<engine::Button>()) + 2);
            return true;
        }
        // Each letter onto the place named like it.
        for (auto* letter : blinc->GetComponentsInChildren<L3DragAndDropBlinc_DragHandler>()) {
            for (auto* place : blinc->GetComponentsInChildren<L3DragAndDropBlinc_Item>()) {
                if (place->gameObject()->name() != letter->gameObject()->name()) continue;
                if (letter->transform()->parent() == place->transform()) continue;
                run.Step(engine::UiDriver::Drag(
                             engine::RectTransform::Of(letter->gameObject())->ScreenCenter(),
                             engine::RectTransform::Of(place->gameObject())->ScreenCenter(), 4) +
                         1);
                return true;
            }
        }
        run.Step(2);
        return true;
    }
    return false;
}

// Talks the running conversation through, taking the answers in turn at
// its choices and playing the exercises it hands to; the scenes passed,
// hand-offs included.
inline std::vector<std::string> TalkAnswering(GameRunTest& run,
                                              std::initializer_list<int> answers) {
    std::vector<std::string> scenes;
    auto next = answers.begin();
    int idle = 0;
    for (int i = 0; i < 200 && idle < 4; ++i) {
        const bool talking = Talking(run);
        const std::string scene = talking && Global::CurrentInteractNPC() == "Hope"
                                      ? run.Runner()->m_currentTuiScene()
                                      : run.Scene();
        if (!scene.empty() && (scenes.empty() || scenes.back() != scene)) {
            scenes.push_back(scene);
            idle = 0;
            // The notebook page is the player's own to fill in.
            if (scene.ends_with("NoteBook")) break;
        } else if (!talking) {
            ++idle;
        }
        MultiChoiceBox* choice = TextDisplayCanvas::instance
                                     ? TextDisplayCanvas::instance->multiChoiceBox.Get()
                                     : nullptr;
        if (talking && choice && choice->gameObject()->activeInHierarchy()) {
            // The answer's letter key, then Next: a box of three shows its
            // longest answer on a row of its own.
            const int answer = next != answers.end() ? *next++ : 0;
            engine::InputDriver::TapKey(kAnswerKeys[answer]);
            run.Step(2);
            engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
            run.Step(3);
        } else if (PlayScreen(run)) {
            idle = 0;
        } else {
            engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
            run.Step(3);
        }
    }
    EXPECT_EQ(next, answers.end()) << "fewer choices than answers";
    return scenes;
}

// Waits for Hope to land and speak.
inline void HopeSpeaks(GameRunTest& run, const std::string& scene) {
    ASSERT_TRUE(run.Until(
        [&] {
            return Talking(run) && Global::CurrentInteractNPC() == "Hope" &&
                   run.Runner()->m_currentTuiScene() == scene;
        },
        900))
        << "Hope did not come down for " << scene << "; she holds "
        << run.Runner()->m_currentTuiScene();
    run.Step(5);
}

// After the mentor's talk in the hub: the gift came out beside the mentor's
// hand, the player took it, and it is out of sight again.
inline void ExpectTheMentorGave(GameRunTest& run, const char* gift) {
    GameObject* object = GameObject::Find(gift);
    GameObject* mentor = GameObject::Find("Mentor");
    ASSERT_TRUE(object && mentor) << gift;
    EXPECT_TRUE(run.Until([] { return Global::m_ObjectTaken; }, 300)) << "the player did not take " << gift;
    EXPECT_LT(glm::distance(object->transform()->position(),
                            mentor->transform()->position() + engine::Vector3(-0.7f, 0.2f, 0)),
              0.01f)
        << gift << " did not come out beside the mentor";
    auto* shown = object->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(shown && !shown->IsEnabled()) << gift << " stays in view once taken";
}

// Once the gem is taken: the eagle glides to its waiting place, and the
// player walks up in front of it, facing it, as for a tap.
inline void UpToTheWaitingEagle(GameRunTest& run) {
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));
    GameObject* eagle = GameObject::Find("Eagle");
    GameObject* waiting = GameObject::Find("EagleEndPos");
    ASSERT_TRUE(eagle && waiting);
    ASSERT_TRUE(run.Until(
        [&] {
            return glm::distance(eagle->transform()->position(), waiting->transform()->position()) <
                   0.5f;
        },
        900))
        << "the eagle did not come";
    const engine::Vector3 before = eagle->transform()->position() + engine::Vector3(0, 0, -5);
    ASSERT_TRUE(run.WalkTo(before + engine::Vector3(0, 0, -3), 1.f));
    ASSERT_TRUE(run.WalkTo(before, 1.f));
}

// The progress records that saved the level's end, with their blanks
// taken out so that either of the service's spellings reads the same.
inline std::vector<std::string> LevelEndRecords(const GameRunTest& run) {
    std::vector<std::string> ends;
    for (const auto& r : run.To("POST", "/svc/UserResponse")) {
        if (r.body.find(R"("SavePoint":"levelEnd")") == std::string::npos) continue;
        std::string body = r.body;
        std::erase(body, ' ');
        ends.push_back(body);
    }
    return ends;
}

}  // namespace e2e::play
