// The skill-matching shields, each switched on by its guide conversation:
// phrases dragged onto the 3D shield stay only on their own piece, which
// lights up; the level 7 shield lights the skills the player picks, HOPE
// among them. Next resumes the conversation at the member's scene.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/exercises/shield/DragDropShield.h"
#include "game/exercises/shield/L7ShieldAgaDepression2.h"
#include "game/exercises/shield/ShieldMenu.h"
#include "game/screens/DragObject.h"
#include "tests/game/exercises/shield/ShieldFixture.h"

namespace {

using engine::InputDriver;
using engine::Vector2;

class ShieldExerciseTest : public ShieldFixture {
protected:
    // Adds a tagged main camera on top of the shared fixture. OnScreen projects the 3D pieces
    // through Camera::main(), so without one the drags would have no target point.
    void SetUp() override {
        ShieldFixture::SetUp();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
    }

    // The member must have been added before this call, since the hand-off switches on an exercise
    // that already exists. Afterwards screen and menu point at the newly opened shield.
    void Open(int level, const char* handOff) {
        HandOffFrom(level, handOff);
        Step();
        screen = Screen("ShieldAgainstDepression");
        ASSERT_NE(screen, nullptr);
        menu = screen->GetComponent<ShieldMenu>();
    }

    // The piece's look: "colour", "grey", "frame", or "" before any.
    static std::string Look(engine::GameObject* shield, const std::string& piece) {
        // Follows the piece by name under the shield and reads the texture its material shows now.
        // The answer is the texture's name, so the textures given to the exercise must keep the
        // names the tests compare with.
        auto texture = shield->transform()
                           ->Find(piece)
                           ->gameObject()
                           ->GetComponent<engine::MeshRenderer>()
                           ->material()
                           ->mainTexture();
        return texture ? texture->name() : "";
    }
    // The pieces stand in the 3D world, so their position has to pass through the camera to become
    // a mouse point. Compare Slot, where the word's position is used as it is.
    static Vector2 OnScreen(engine::GameObject* shield, const std::string& piece) {
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(
            shield->transform()->Find(piece)->position());
        return {at.x, at.y};
    }
    // Valid only while the word exists. A phrase that has been placed leaves an empty reference in
    // words, so its slot can't be asked for again.
    Vector2 Slot(int word) const {
        const engine::Vector3 at = menu->words[word]->transform()->position();
        return {at.x, at.y};
    }
    std::string Description() const {
        return menu->descriptionBox->GetComponentInChildren<engine::Text>(true)->text();
    }
    // Gives the exercise its lit and grey textures and returns the same pointer with its type
    // kept, so it can wrap the cast of a freshly added member. Tests that check looks call it
    // before opening the screen, as the pieces are painted from these textures.
    template <class T>
    T* Textured(T* exercise) {
        exercise->colourTexture = lit;
        exercise->greyScaleTexture = grey;
        return exercise;
    }

    // Only the name matters to the tests: Look returns it while a phrase is held over a piece.
    engine::TexturePtr frame = engine::Texture::Create("frame", 4, 4);
    engine::GameObject* screen = nullptr;
    ShieldMenu* menu = nullptr;
};

// phrases and pieces run in parallel: phrases[w] is the text of word w, and pieces[w] is the skill
// index of the piece that takes it. Both lists must have the same length.
struct DropCase {
    const char* member;
    int level;
    const char* handOff;
    const char* next;
    std::vector<std::string> phrases;  // by word index
    std::vector<int> pieces;           // the piece each word belongs on
    const char* instruction;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.member;
}

// Neither row sends a phrase to SwapIt. The test below relies on that when it lets a phrase go
// there as a wrong piece, so a row that uses SwapIt needs another wrong piece in the test.
const DropCase kDropCases[] = {
    {"DragDropShield",
     1,
     "GuideScene29",
     "GuideScene30",
     {"contrôle ta respiration", "Trouve et combat le Gnats"},
     {Relax, SpotIt},
     "Attribue les compétences de la Province de la Cave à la bonne section du bouclier."},
    {"L5DragDropShield",
     5,
     "L5GuideScene9",
     "L5GuideScene10",
     {"Respiration lente et contrôlée", "Être actif.ve pour lutter contre la déprime",
      "Gestion des émotions fortes et communication avec les autres",
      "Utiliser STEPS pour résoudre les problèmes"},
     {Relax, DoIt, SortIt, SolveIt},
     "Associez chaque compétence à la partie correcte du bouclier."},
};

class DropShieldTest : public ShieldExerciseTest, public testing::WithParamInterface<DropCase> {
protected:
    // The textures are set before Open because the shield is painted once the screen comes up. The
    // copy is fetched last, since the exercise makes it only after being switched on.
    void SetUp() override {
        ShieldExerciseTest::SetUp();
        const DropCase& c = GetParam();
        exercise = Textured(static_cast<ShieldDropExercise*>(Add(c.level, c.member)));
        exercise->colourFrameTexture = frame;
        Open(c.level, c.handOff);
        Step();
        copy = exercise->m_shieldObjectClone.Get();
        ASSERT_NE(copy, nullptr);
    }
    // Goes from a skill index to the name of its piece through the exercise's own table, so the
    // test follows the same mapping as the game.
    const std::string& Piece(int i) const { return exercise->childObjectNames[i]; }
    void Drop(int word, int piece) {
        DragMouse(Slot(word), OnScreen(copy, Piece(piece)));
        Step();
    }

    ShieldDropExercise* exercise = nullptr;
    engine::GameObject* copy = nullptr;
};

TEST_P(DropShieldTest, EveryPhraseLightsItsOwnPieceThenNextResumesTheConversation) {
    const DropCase& c = GetParam();
    for (std::size_t w = 0; w < c.phrases.size(); ++w) {
        EXPECT_EQ(menu->words[w]->GetComponentInChildren<engine::Text>()->text(), c.phrases[w]);
    }
    EXPECT_EQ(Description(), c.instruction);
    EXPECT_TRUE(Overlay());
    // No phrase has been placed yet, so a piece that is already lit here would mean that flags
    // were carried over or the painting was wrong.
    for (int p = 0; p < kShieldSkills; ++p) EXPECT_EQ(Look(copy, Piece(p)), "grey") << p;

    // Held over a piece, the piece shows the frame.
    const auto first = InputDriver::NextFrame();
    // The press and the move are booked on two successive frames, and Step(3) runs past both. No
    // release is booked, so the phrase is still held when the frame texture is checked.
    InputDriver::PressMouse(Slot(0), first);
    InputDriver::MoveMouse(OnScreen(copy, Piece(SwapIt)), first + 1);
    Step(3);
    EXPECT_EQ(Look(copy, Piece(SwapIt)), "frame");
    // Let go there: SWAP IT takes no phrase at either level.
    InputDriver::ReleaseMouse(OnScreen(copy, Piece(SwapIt)));
    Step(2);
    // A refused drop must undo itself completely: the word stays in play, the skill's flag stays
    // false and the piece goes back from the frame to grey.
    EXPECT_TRUE(menu->words[0]->activeSelf());
    EXPECT_FALSE(exercise->displayName[SwapIt]);
    EXPECT_EQ(Look(copy, Piece(SwapIt)), "grey");

    // Next is tried before each drop, both as a button that must be hidden and as an arrow key
    // that must do nothing. At level 5 that covers zero to three placed phrases, at level 1 zero
    // and one.
    for (std::size_t w = 0; w < c.phrases.size(); ++w) {
        EXPECT_FALSE(menu->nextButton->activeSelf());
        PressRight();
        EXPECT_TRUE(exercise->IsEnabled()) << "Next before every phrase is placed";
        Drop(static_cast<int>(w), c.pieces[w]);
        EXPECT_FALSE(menu->words[w]) << "a placed phrase goes";
        EXPECT_EQ(Look(copy, Piece(c.pieces[w])), "colour");
    }
    Step();
    EXPECT_TRUE(menu->nextButton->activeSelf());

    PressRight();
    Step();
    EXPECT_FALSE(exercise->IsEnabled());
    EXPECT_EQ(Screen("ShieldAgainstDepression"), nullptr);
    // The shield copy is a separate 3D object, so closing has to clear it as well as the menu
    // screen and the backdrop.
    EXPECT_FALSE(exercise->m_shieldObjectClone);
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), c.next);
}

TEST_P(DropShieldTest, APhraseReleasedOffTheShieldStaysToBeDraggedAgain) {
    // Released at a fixed point away from the pieces, so this covers a drop with no piece under
    // it, unlike the wrong piece tried in the test above.
    DragMouse(Slot(0), {512, 40});
    Step();
    ASSERT_TRUE(menu->words[0]);
    EXPECT_TRUE(menu->words[0]->activeSelf());
    // dragOne is shared by the drag objects, not held by one of them. It must be down again after
    // a miss, and the second drop then proves that the same phrase can still be placed.
    EXPECT_FALSE(DragObject::dragOne);
    Drop(0, GetParam().pieces[0]);
    EXPECT_FALSE(menu->words[0]);
}

INSTANTIATE_TEST_SUITE_P(Members, DropShieldTest, testing::ValuesIn(kDropCases),
                         [](const auto& info) { return std::string(info.param.member); });

TEST_F(ShieldExerciseTest, LevelFiveDescribesEachPhraseInFrenchWhileItIsHeld) {
    Add(5, "L5DragDropShield");
    Open(5, "L5GuideScene9");
    Step();
    const std::vector<std::string> expected{
        "Tu as appris à « Te détendre », pour calmer ton corps et ton esprit grâce à la "
        "respiration lente et contrôlée et le relâchement de tes muscles.",
        "Tu as appris à passer à « l’Action » en étant actif.ve pour lutter contre la déprime.",
        "Tu as appris à « Faire le tri » : repérer tes émotions fortes, les laisser retomber et "
        "en parler calmement avec les autres.",
        "Tu as appris à « Résoudre » un problème pas à pas avec STEPS, en cherchant plusieurs "
        "idées avant d’en choisir une."};
    // Each phrase is pressed and moved by 4 so that it counts as held, its description is read,
    // and it is let go before the next one. Without the release, two phrases would be in the hand
    // at once.
    for (int w = 0; w < 4; ++w) {
        // This frame is a frame number and hides the fixture's texture of the same name inside the
        // loop.
        const auto frame = InputDriver::NextFrame();
        InputDriver::PressMouse(Slot(w), frame);
        InputDriver::MoveMouse(Slot(w) + Vector2(0, -4), frame + 1);
        Step(3);
        EXPECT_EQ(Description(), expected[w]) << w;
        // Slot is asked again here, so the release happens wherever the held word is now.
        InputDriver::ReleaseMouse(Slot(w));
        Step(2);
    }
}

TEST_F(ShieldExerciseTest, LevelFiveKeepsItsPlacedPiecesForTheNextRun) {
    auto* exercise = Textured(static_cast<ShieldDropExercise*>(Add(5, "L5DragDropShield")));
    // Set before the screen opens, as an earlier run would have left it. The opening must paint
    // from this flag and not clear it.
    exercise->displayName[Relax] = true;  // placed in an earlier run
    Open(5, "L5GuideScene9");
    Step();
    EXPECT_EQ(Look(exercise->m_shieldObjectClone.Get(), exercise->childObjectNames[Relax]),
              "colour");
    auto* first = Textured(static_cast<ShieldDropExercise*>(Add(1, "DragDropShield")));
    // The same preparation at level 1 has the opposite outcome: opening the screen resets the
    // flag, so its phrases have to be placed again each time.
    first->displayName[Relax] = true;
    Open(1, "GuideScene29");
    EXPECT_FALSE(first->displayName[Relax]) << "level 1 starts clear on a new screen";
}

TEST_F(ShieldExerciseTest, ADropThatMissesNoLongerCountsOnceReleased) {
    auto* exercise = static_cast<ShieldDropExercise*>(Add(1, "DragDropShield"));
    Open(1, "GuideScene29");
    engine::Transform* piece =
        exercise->m_shieldObjectClone->transform()->Find(exercise->childObjectNames[Relax]);
    // The right word and piece, but the button is not being released.
    EXPECT_FALSE(exercise->DestinationDrop(piece, Relax, 0));
    EXPECT_FALSE(exercise->DestinationDrop(nullptr, Relax, 0));
    EXPECT_FALSE(exercise->DestinationDrop(piece, -1, 0));
    EXPECT_FALSE(exercise->displayName[Relax]);
}

TEST_F(ShieldExerciseTest, TheAvatarScreensBackdropPictureShowsBehindTheShieldToo) {
    // The fixture already has an object of this name. Renaming it first leaves the new picture as
    // the one a search by name finds.
    engine::GameObject::Find("CharacterCustomiseBackground")->SetName("Elsewhere");
    auto* picture = engine::GameObject::Create("CharacterCustomiseBackground")
                        ->AddComponent<engine::Image>();
    // Starts disabled, so finding it enabled after Open can only be the exercise's doing.
    picture->SetEnabled(false);
    auto* exercise = static_cast<ShieldDropExercise*>(Add(1, "DragDropShield"));
    Open(1, "GuideScene29");
    EXPECT_TRUE(picture->IsEnabled());
    // Places the two level 1 phrases, word 0 on Relax and word 1 on SpotIt, because Next is
    // refused until both are on the shield. No textures are needed, as no look is checked here.
    for (int w = 0; w < 2; ++w) {
        DragMouse(Slot(w), OnScreen(exercise->m_shieldObjectClone.Get(),
                                    kShieldPieceNames[w == 0 ? Relax : SpotIt]));
        Step();
    }
    Step();
    PressRight();
    Step();
    EXPECT_FALSE(picture->IsEnabled());
}

class PickShieldTest : public ShieldExerciseTest {
protected:
    // Hides the base Open and therefore calls it by its full name. It adds the member as well, so
    // a test needs only the scene that leads in.
    void Open(const char* handOff) {
        shield = Textured(static_cast<L7ShieldAgaDepression2*>(Add(7, "L7ShieldAgaDepression2")));
        ShieldExerciseTest::Open(7, handOff);
        Step();
    }
    // Picking is a click and not a drag, and it toggles: the same skill picked twice is off again.
    void Pick(int skill) {
        InputDriver::Click(OnScreen(menu->colouredWords[skill]->transform()));
        Step(2);
    }
    // For the words of the menu, whose position serves directly as a mouse point. It hides the
    // base version, which projects a piece of the 3D shield.
    static Vector2 OnScreen(engine::Transform* t) { return {t->position().x, t->position().y}; }
    // Index 6 is HOPE, the seventh skill, which follows the six used by the other shields.
    std::string HopeLook() const {
        return Look(shield->m_shieldObjectClone.Get(), shield->childObjectNames[6]);
    }

    L7ShieldAgaDepression2* shield = nullptr;
};

TEST_F(PickShieldTest, PickingASkillShowsNextAndLightsItsPieceHopeIncluded) {
    Open("L7GuideScene9");
    ASSERT_EQ(shield->displayName.size(), 7u);
    EXPECT_FALSE(menu->nextButton->activeSelf());
    EXPECT_EQ(HopeLook(), "grey");

    Pick(6);
    EXPECT_TRUE(shield->displayName[6]);
    EXPECT_TRUE(menu->nextButton->activeSelf());
    EXPECT_EQ(HopeLook(), "colour");
    // The second pick takes the skill off again, and as it was the only one, Next has to go with
    // it. Showing Next therefore depends on the present flags, not on whether something was ever
    // picked.
    Pick(6);
    EXPECT_FALSE(menu->nextButton->activeSelf());
    EXPECT_EQ(HopeLook(), "grey");
    PressRight();
    EXPECT_TRUE(shield->IsEnabled()) << "no skill picked: no Next";

    // One skill, whichever it is, is enough for Next. Here an ordinary one is used after HOPE has
    // been taken off.
    Pick(SortIt);
    PressRight();
    Step();
    EXPECT_FALSE(shield->IsEnabled());
    EXPECT_EQ(Screen("ShieldAgainstDepression"), nullptr);
    EXPECT_FALSE(shield->m_shieldObjectClone);
    EXPECT_EQ(runner->GetCurrentScene(), "L7GuideScene10");
}

TEST_F(PickShieldTest, AnIndexBeyondTheSkillsIsIgnored) {
    Open("L7GuideScene9");
    // With seven flags the valid indices are 0 to 6, so 7 is the first one past the end. Comparing
    // the whole vector also proves that it has not grown.
    shield->ToggleDisplayName(7);
    shield->ToggleDisplayName(-1);
    EXPECT_EQ(shield->displayName, std::vector<bool>(7, false));
}

}  // namespace
