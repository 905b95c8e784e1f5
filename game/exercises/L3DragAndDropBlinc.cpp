/*
 * Plays the letters game in screen pixels, without scene objects for the letters. Start scales the
 * layout and puts the letters at their starts, Update moves them with the mouse, and OnGUI draws
 * what Update left in m_letters and m_sHoverText and offers Next. m_iDragged carries a drag from
 * one frame to the next.
 */
#include "game/exercises/L3DragAndDropBlinc.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "game/conversation/HandBack.h"
#include "game/exercises/BlincTips.h"
#include "game/state/FontSizeManager.h"

ENGINE_REGISTER_COMPONENT(L3DragAndDropBlinc);

namespace {

// This order is shared by kStarts, Texture and the row of places: one index means the same letter
// in all of them, so they must change together.
constexpr const char* kNames[] = {"B", "L", "I", "N", "C"};
// Where each letter lies before it is placed, in the 1024 x 768 layout.
constexpr engine::Vector2 kStarts[] = {{290, 80}, {650, 100}, {780, 220}, {150, 220}, {460, 90}};
constexpr engine::Vector2 kFirstDestination{360, 340};
// A placed letter's corner, inset by 25 and 30 from the corner of its place.
constexpr engine::Vector2 kFirstFinal{385, 370};
constexpr float kDestinationGap = 70.f;
constexpr engine::Vector2 kDestinationSize{60, 90};
constexpr engine::Vector2 kLetterSize{40, 50};

engine::Vector2 PointerInGui() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // The mouse counts y upwards from the bottom and the GUI downwards from the top: at height 768
    // a mouse y of 700 becomes 68.
    return {mouse.x, float(engine::Screen::height()) - mouse.y};
}

}  // namespace

void L3DragAndDropBlinc::Start() {
    // Integer division gives whole steps: a height of 1080 gives 1 and 1536 gives 2. A height of
    // 600 would give 0 and shrink the layout to nothing, hence the lower bound of 1.
    m_iScreenHeightFactor = std::max(1, engine::Screen::height() / 768);
    m_iScreenWidthFactor = std::max(1, engine::Screen::width() / 1024);
    for (std::size_t i = 0; i < m_letters.size(); ++i) {
        const engine::Vector2 at{kStarts[i].x * float(m_iScreenWidthFactor),
                                 kStarts[i].y * float(m_iScreenHeightFactor)};
        m_letters[i] = {at, at, false};
    }
    FontSizeManager::checkFontSize(m_skin);
}

engine::Rect L3DragAndDropBlinc::LetterRect(int letter) const {
    const engine::Vector2 at = m_letters[std::size_t(letter)].position;
    return {at.x, at.y, kLetterSize.x * float(m_iScreenWidthFactor), kLetterSize.y * float(m_iScreenHeightFactor)};
}

engine::Rect L3DragAndDropBlinc::DestinationRect(int place) const {
    // With both factors at 1, place 2 starts at x = 360 + 70 * 2 = 500, and its width of 60 leaves
    // a gap of 10 before the next.
    return {(kFirstDestination.x + kDestinationGap * float(place)) * float(m_iScreenWidthFactor),
            kFirstDestination.y * float(m_iScreenHeightFactor), kDestinationSize.x * float(m_iScreenWidthFactor),
            kDestinationSize.y * float(m_iScreenHeightFactor)};
}

const engine::TexturePtr& L3DragAndDropBlinc::Texture(int letter) const {
    const engine::TexturePtr* textures[] = {&m_letterB, &m_letterL, &m_letterI, &m_letterN, &m_letterC};
    return *textures[letter];
}

bool L3DragAndDropBlinc::AllPlaced() const {
    return std::all_of(m_letters.begin(), m_letters.end(), [](const Letter& l) { return l.placed; });
}

void L3DragAndDropBlinc::Update() {
    const engine::Vector2 pointer = PointerInGui();
    // Reset every frame, so the tip goes away with the pointer. The loop does not stop at a hit:
    // where letters overlap, the last one gives the tip.
    m_sHoverText = "...";
    for (int i = 0; i < int(m_letters.size()); ++i)
        if (LetterRect(i).Contains(pointer)) m_sHoverText = BlincTip(kNames[i]);

    if (m_iDragged < 0) {
        if (!engine::Input::GetMouseButton(0)) return;
        for (int i = 0; i < int(m_letters.size()); ++i) {
            // A placed letter cannot be picked up again. Of overlapping letters the first in the
            // order is taken, and it starts to move in the next frame.
            if (m_letters[std::size_t(i)].placed || !LetterRect(i).Contains(pointer)) continue;
            m_iDragged = i;
            break;
        }
        return;
    }
    Letter& letter = m_letters[std::size_t(m_iDragged)];
    if (engine::Input::GetMouseButton(0)) {
        // The handle sits a little inside the letter's corner.
        letter.position = pointer - engine::Vector2(m_collisiondimension, m_collisiondimension);
        return;
    }
    // The pointer decides, not the letter's rectangle, and only the place with the letter's own
    // index is tested, so a letter cannot land on another's place.
    if (DestinationRect(m_iDragged).Contains(pointer)) {
        letter.placed = true;
        letter.position = {(kFirstFinal.x + kDestinationGap * float(m_iDragged)) * float(m_iScreenWidthFactor),
                           kFirstFinal.y * float(m_iScreenHeightFactor)};
    } else {
        letter.position = letter.start;
    }
    m_iDragged = -1;
}

void L3DragAndDropBlinc::OnGUI() {
    engine::Gui::SetDepth(-1);
    engine::Gui::SetSkin(m_skin);
    const float width = float(engine::Screen::width());
    const float height = float(engine::Screen::height());
    engine::Gui::Box({0, 0, width, height}, "", "FullSizeDialogBox");
    if (m_wordBLINC) {
        const float w = float(m_wordBLINC->width());
        const float h = float(m_wordBLINC->height());
        engine::Gui::DrawTexture({(width - w) / 2, (height - h) / 2, w, h}, m_wordBLINC);
    }
    for (int i = 0; i < int(m_letters.size()); ++i) {
        if (Texture(i)) engine::Gui::DrawTexture(LetterRect(i), Texture(i));
        engine::Gui::Label(DestinationRect(i), "HELLO" + std::to_string(i + 1));
    }
    const engine::Rect talk{0, height * 0.75f, width, height * 0.25f};
    if (m_tConversationBackground) engine::Gui::DrawTexture(talk, m_tConversationBackground);
    engine::Gui::Label(talk, m_sHoverText, "CenteredFont");

    if (!AllPlaced()) return;
    if (engine::Gui::Button({width - 180.f, height - 90.f, 160, 70}, "", "dilogBoxNextButton"))
        game::HandBackToConversation(*this, {.next = "L3GuideScene36"});
}
