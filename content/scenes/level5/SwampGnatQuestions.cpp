/*
 * Builds the question game at kGemGnats from the kQuestions table. Camera and Hope points go
 * straight under the level root; the trigger area, the walking spots and a gnat with its Tavik for
 * each question go under one game object. That object stays inactive while it is filled and is
 * switched on as the last step.
 */
#include "content/scenes/level5/SwampGnatQuestions.h"

#include <string>
#include <vector>

#include "content/scenes/level5/SwampLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/exercises/DisplayQuestion.h"
#include "game/exercises/Level5MiniGame2.h"
#include "game/exercises/PlayDialog.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The right answer is kept as text, not as an index, and repeats one of the options in full,
// letter prefix included. Rewording an option means changing both copies.
struct GnatQuestion {
    const char* question;
    std::vector<std::string> options;
    const char* right;
    const char* tavikLine;
};

// Each gnat voices a gloomy thought as a question; the fair answer frees
// its Tavik, who says what the player can take from it.
const GnatQuestion kQuestions[] = {
    {"You made one mistake.\\nDoes that mean you get everything wrong?",
     {"A) Yes, I always mess up.", "B) No, one mistake is just one mistake.", "C) I should stop trying."},
     "B) No, one mistake is just one mistake.",
     "Tavik Everyone slips up sometimes. You can learn from it and carry on."},
    {"Your friend did not text back.\\nDoes that prove nobody likes you?",
     {"A) Yes, they must be angry with me.", "B) I will never text anyone again.", "C) No, they may just be busy."},
     "C) No, they may just be busy.",
     "Tavik There are many reasons for a quiet phone. Checking the facts helps."},
    {"You feel low today.\\nWill you feel like this forever?",
     {"A) Feelings change, even if slowly.", "B) Yes, it will never get better.", "C) There is no point in anything."},
     "A) Feelings change, even if slowly.",
     "Tavik Moods come and go like weather. Small steps can help the clouds pass."},
};

// Takes a world position even though the child hangs under a parent: callers add the centre
// themselves, also below the game object that already stands there. Treating it as a local offset
// would count the centre twice.
GameObject* Child(GameObject& parent, const std::string& name, const Vector3& at) {
    GameObject* child = GameObject::Create(name, parent.transform());
    child->transform()->SetPosition(at);
    return child;
}

}  // namespace

void MakeSwampGnatQuestions(GameObject& root) {
    const Vector3 centre = level5::kGemGnats;
    // A view and its look-at point share a name, the latter ending in .Target. The gem view looks
    // at (16, 1, 48), one unit short of the layout's kGem.
    for (const auto& [id, at] : {std::pair{"[id]35033_hopeatgem", centre + Vector3(-3, 2, 2)},
                                 std::pair{"[id]35034_gnatsview", centre + Vector3(0, 3, -8)},
                                 std::pair{"[id]35034_gnatsview.Target", centre + Vector3(0, 3, 4)},
                                 std::pair{"[id]25011_gemview", centre + Vector3(4, 3, 10)},
                                 std::pair{"[id]25011_gemview.Target", centre + Vector3(0, 1, 16)}})
        Child(root, id, at);

    GameObject* game = Child(root, "MiniGame2", centre);
    // Held inactive so that nothing in the game runs before its fields, spots and gnats are in
    // place.
    game->SetActive(false);
    auto* area = game->AddComponent<engine::BoxCollider>();
    area->SetTrigger(true);
    area->SetSize({6, 4, 6});
    auto* play = game->AddComponent<Level5MiniGame2>();
    // The same number as in the gnatsview point's name above; change them together.
    play->CameraID = "35034";
    play->CenterPos = Child(*game, "CenterPos", centre + Vector3(0, 2, 4));
    Child(*game, "TavikTo", centre + Vector3(0, 12, 30));
    Child(*game, "StandingPt", centre + Vector3(0, 1, 0));
    Child(*game, "WalkToPos", centre + Vector3(0, 0, 14));

    for (std::size_t i = 0; i < std::size(kQuestions); ++i) {
        const GnatQuestion& q = kQuestions[i];
        const std::string n = std::to_string(i + 1);
        // Three questions give x offsets of -3, 0 and 3, so the row is centred. A fourth would
        // stand at 6 and pull it off centre.
        const Vector3 at = centre + Vector3(float(i) * 3.f - 3.f, 4, 9);

        // Made before its gnat, whose question points to it, and kept 40 units below the gnat's
        // place.
        GameObject* tavik = Child(*game, "Tavik" + n, at + Vector3(0, -40, 0));
        tavik->AddComponent<engine::AudioSource>();
        auto* line = tavik->AddComponent<PlayDialog>();
        line->Dialog = q.tavikLine;
        line->GameID = tavik->name();

        GameObject* gnat = Child(*game, "Gnat" + n, at);
        gnat->AddComponent<engine::SphereCollider>()->SetRadius(0.8f);
        gnat->AddComponent<engine::AudioSource>();
        auto* question = gnat->AddComponent<DisplayQuestion>();
        question->Question = q.question;
        question->Options = q.options;
        question->CorrectOption = q.right;
        question->CorrespondingTavik = tavik;
        question->Name = gnat->name();
        // Asked only when picked: an enabled question would ask itself.
        question->SetEnabled(false);
    }
    game->SetActive(true);
}
