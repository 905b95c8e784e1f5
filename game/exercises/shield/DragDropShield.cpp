/*
 * Runs the two drag-and-drop shield exercises from constant rows. Each frame the exercise opens
 * its screen if it has none, colours the pieces, casts a ray from the mouse while a phrase is held
 * and, on a fitting release, sets the piece's flag in displayName and destroys the phrase. Once
 * the screen has no phrase left, Next takes the shield down and hands back to the conversation.
 * Phrases and pieces are tied together by the word index alone, so a row's phrase order and its
 * correctIndex must be changed together.
 */
#include "game/exercises/shield/DragDropShield.h"

#include <span>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/exercises/shield/ShieldMenu.h"
#include "game/screens/NextScreen.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(DragDropShield);
ENGINE_REGISTER_COMPONENT(L5DragDropShield);

// Holds views, so the text behind them must outlive the row; the literals used below do.
struct ShieldPhrase {
    std::string_view phrase;
    std::string_view description;
};

struct DropShieldRow {
    std::span<const ShieldPhrase> phrases;
    // Indexed by piece, each entry a position in `phrases`. -1 equals no word slot, so such a
    // piece takes nothing.
    std::array<int, kShieldSkills> correctIndex;
    // Written into the description box when the screen opens, and again in
    // every frame when `repeatsInstruction`: a dragged phrase's description
    // shows over it while the phrase is held.
    std::string_view instruction;
    bool repeatsInstruction = false;
    // All six skill names shown; otherwise the template's.
    bool showsAllNames = false;
    // A new screen starts with no piece placed; otherwise the pieces placed
    // in an earlier run stay lit.
    bool clearsPlacedOnOpen = false;
    // Next is read at every interface pass; otherwise every frame.
    bool nextInInterfacePass = false;
    game::SceneStep step;
    int level = 0;
};

namespace {

constexpr ShieldPhrase kL1Phrases[] = {
    {"contrôle ta respiration",
     "Slowing down your breathing is not just a game trick. It is a simple but powerful thing "
     "that you can do when you feel stressed, worried or angry."},
    {"Trouve et combat le Gnats",
     "Gnats are like negative thoughts and you need to learn to spot and swap them. You'll "
     "learn more about this next time."},
};

constexpr ShieldPhrase kL5Phrases[] = {
    {"Respiration lente et contrôlée",
     "Tu as appris à « Te détendre », pour calmer ton corps et ton esprit grâce à la "
     "respiration lente et contrôlée et le relâchement de tes muscles."},
    {"Être actif.ve pour lutter contre la déprime",
     "Tu as appris à passer à « l’Action » en étant actif.ve pour lutter contre la déprime."},
    {"Gestion des émotions fortes et communication avec les autres",
     "Tu as appris à « Faire le tri » : repérer tes émotions fortes, les laisser retomber et "
     "en parler calmement avec les autres."},
    {"Utiliser STEPS pour résoudre les problèmes",
     "Tu as appris à « Résoudre » un problème pas à pas avec STEPS, en cherchant plusieurs "
     "idées avant d’en choisir une."},
};

// Piece 1 takes word 1 (the Gnats) and piece 5 takes word 0 (breathing); the other four pieces
// refuse both phrases.
const DropShieldRow kL1Row{
    .phrases = kL1Phrases,
    .correctIndex = {-1, 1, -1, -1, -1, 0},
    .instruction =
        "Attribue les compétences de la Province de la Cave à la bonne section du "
        "bouclier.",
    .repeatsInstruction = true,
    .clearsPlacedOnOpen = true,
    .nextInInterfacePass = true,
    .step = {"GuideScene29", "GuideScene30"},
    .level = 1,
};

// Piece 0 takes word 2, piece 3 word 3, piece 4 word 1 and piece 5 word 0. Each of the four
// indexes has to appear here: a phrase without a piece could not be placed, and Next would stay
// hidden.
const DropShieldRow kL5Row{
    .phrases = kL5Phrases,
    .correctIndex = {2, -1, -1, 3, 1, 0},
    .instruction = "Associez chaque compétence à la partie correcte du bouclier.",
    .showsAllNames = true,
    .step = {"L5GuideScene9", "L5GuideScene10"},
    .level = 5,
};

constexpr engine::Vector3 kShieldPosition{0, 0.03f, 0.7f};

}  // namespace

// The row is kept by reference and so must outlive the component; both rows are constants of this
// file.
ShieldDropExercise::ShieldDropExercise(const DropShieldRow& row)
    : ShieldComponent(SixPieces(), false), m_correctIndex(row.correctIndex), m_row(row) {}

DragDropShield::DragDropShield()
    : ShieldDropExercise(kL1Row),
      m_wordsRects{DraggableObject({}, std::string(kL1Phrases[0].phrase)),
                   DraggableObject({}, std::string(kL1Phrases[1].phrase))} {}

L5DragDropShield::L5DragDropShield() : ShieldDropExercise(kL5Row) {}

void L5DragDropShield::Start() {
    FontSizeManager::checkFontSize(m_skin);
}

// Puts up the 3D shield only. The screen with the phrases follows from Update, which finds no menu
// on its first frame.
void ShieldDropExercise::OnEnable() {
    PutShieldUp(kShieldPosition);
}

// Without a canvas or a ShieldMenu it stops early, and because Menu() is then still null, Update
// tries again in the next frame.
void ShieldDropExercise::Open() {
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    menu = canvas ? canvas->ShowPrefab("ShieldAgainstDepression") : nullptr;
    ShieldMenu* shield = Menu();
    if (!shield) return;
    if (m_row.showsAllNames) shield->SetNames(std::vector<bool>(kShieldSkills, true));
    // A phrase's word index is its slot, the order of adding.
    for (const ShieldPhrase& p : m_row.phrases) {
        shield->AddWord(std::string(p.phrase), std::string(p.description));
    }
    // The flags belong to the component and not to the screen, so a new screen alone would leave
    // earlier pieces marked as placed.
    if (m_row.clearsPlacedOnOpen) displayName.assign(kShieldSkills, false);
    shield->SetDescription(std::string(m_row.instruction));
}

void ShieldDropExercise::Update() {
    if (!Menu()) Open();
    // Comes before DragAndDrop, so that the hover look painted there is the last one the piece
    // gets in this frame.
    ColourPieces();
    ShieldMenu* shield = Menu();
    // ShieldMenu::Update writes the held phrase's description into the same box; writing the
    // instruction each frame brings it back after the phrase is let go.
    if (shield && m_row.repeatsInstruction) shield->SetDescription(std::string(m_row.instruction));
    DragAndDrop();
    if (!m_row.nextInInterfacePass) TakeNext();
}

// The row's flag lets either Update or this pass call TakeNext, not both, so one press is not
// taken in two places.
void ShieldDropExercise::OnGUI() {
    if (m_row.nextInInterfacePass) TakeNext();
}

void ShieldDropExercise::DragAndDrop() {
    ShieldMenu* shield = Menu();
    engine::Camera* camera = engine::Camera::main();
    if (!shield || !shield->IsDragging() || !camera) return;
    const int word = shield->GetDraggingIndex();

    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit)) {
        return;
    }
    // The piece is recognised by the name of the object hit, and its position in childObjectNames
    // becomes the index into m_correctIndex and displayName.
    engine::Transform* hitObject = hit.transform();
    int target = -1;
    for (std::size_t i = 0; i < childObjectNames.size(); ++i) {
        if (!hitObject || hitObject->gameObject()->name() != childObjectNames[i]) continue;
        // Painted whether or not the phrase fits; the match is tested on release only.
        ShieldCopy::Paint(m_shieldObjectClone.Get(), childObjectNames[i], colourFrameTexture);
        target = static_cast<int>(i);
    }
    // The phrase goes only after its piece is recorded. After a wrong drop it stays on the screen
    // and can be dragged again.
    if (DestinationDrop(hitObject, target, word)) shield->DestroyDragged();
}

// Word 0 of level 1 let go over piece 5 finds m_correctIndex[5] == 0 and sets displayName[5]; over
// piece 1 it finds 1 and nothing changes. The range test comes first because `piece` is -1 when
// the ray hit something other than a piece.
bool ShieldDropExercise::DestinationDrop(engine::Transform* hit, int piece, int word) {
    if (piece < 0 || piece >= kShieldSkills || !hit) return false;
    if (!engine::Input::GetMouseButtonUp(0)) return false;
    if (word != m_correctIndex[piece]) return false;
    displayName[piece] = true;
    return true;
}

void ShieldDropExercise::TakeNext() {
    ShieldMenu* shield = Menu();
    // Before every phrase is placed neither the button nor the key is read.
    if (!shield || !shield->IsFinished() || !screens::NextRequested(menu.Get())) return;
    TakeShieldDown();
    UpdateCurrentSceneName();
}

// Passes the row's single step as a span of one, together with the screen, so `menu` must still be
// set when this is called.
void ShieldDropExercise::UpdateCurrentSceneName() {
    game::HandBackToConversation(
        *this, {.steps = std::span(&m_row.step, 1), .level = m_row.level, .screen = menu.Get()});
}
