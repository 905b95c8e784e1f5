/*
 * Describes the six saved level pages as data and draws the closing summary page by hand. Each row
 * names a template and says which notebook blocks go into its texts and entry fields;
 * SavedNoteBookPage does the work from it. The block numbers must agree with those written by the
 * save functions in NoteBook.cpp. The summary has no template or row: OnGUI draws it from a box
 * table and switches the component off on Next.
 */
#include "game/screens/notebook/SavedNoteBook.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "game/exercises/L7TakingHome.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"
#include "game/world/Bag.h"

ENGINE_REGISTER_COMPONENT(SavedL1NoteBook);
ENGINE_REGISTER_COMPONENT(SavedL2NoteBook);
ENGINE_REGISTER_COMPONENT(SavedL3NoteBook);
ENGINE_REGISTER_COMPONENT(SavedL4NoteBook);
ENGINE_REGISTER_COMPONENT(SavedL5NoteBook);
ENGINE_REGISTER_COMPONENT(SavedL6NoteBook);
ENGINE_REGISTER_COMPONENT(SavedL7NoteBook);

namespace {

using T = SavedPageText;

// Each triple is display text, block and entry. Where the entry is left out it stays -1 and the
// whole block is shown, so T{0, 0} puts all of block 0 into text 0.
constexpr std::array kL1Texts{T{0, 0}};
constexpr std::array kL2Texts{T{0, 2}};
// Level 3 has no typed fields, so its three blocks all go to display texts and its row leaves
// fieldsBlock at -1.
constexpr std::array kL3Texts{T{0, 4}, T{1, 5}, T{2, 6}};
// Block 8 is missing here because it holds the typed fields, which the row names as fieldsBlock.
constexpr std::array kL4Texts{T{0, 7}, T{1, 9}};
constexpr std::array kL5Texts{T{0, 10}};
// The four RAPA answers one per display text, in the order they were stored.
constexpr std::array kL6Texts{T{0, 12}, T{1, 13, 0}, T{2, 13, 1}, T{3, 13, 2}, T{4, 13, 3}};

// Takes the length from the array's type, so textCount can't drift from the table when a text is
// added.
template <std::size_t N>
constexpr int Count(const std::array<T, N>&) {
    return static_cast<int>(N);
}

// In level order, as SavedNoteBookRowOf finds a row by position. The nextPage names chain the
// pages from 1 up to the summary and must match the names of the registered components, since they
// are looked up by name on "GUI". The rows hold bare pointers to the text arrays above, which must
// therefore have static storage.
constexpr std::array<SavedNoteBookRow, 6> kRows{{
    {.level = 1, .screen = "L1Notebook", .texts = kL1Texts.data(), .textCount = Count(kL1Texts),
     .fieldsBlock = 1, .freezeTag = "SavedL1NoteBook_OnEnable",
     .freeTag = "SavedL1NoteBook_OnEnable2", .disableTag = "SavedL1NoteBook_OnDisable",
     // Page 1 leaves the bag's item list as it is.
     .keepsBagItemsShut = false, .nextPage = "SavedL2NoteBook"},
    {.level = 2, .screen = "L2Notebook", .texts = kL2Texts.data(), .textCount = Count(kL2Texts),
     .fieldsBlock = 3, .freezeTag = "SavedL2NoteBook_OnEnable",
     .freeTag = "SavedL2NoteBook_Update2", .disableTag = "SavedL2NoteBook_OnDisable",
     .nextPage = "SavedL3NoteBook"},
    {.level = 3, .screen = "L3Notebook", .texts = kL3Texts.data(), .textCount = Count(kL3Texts),
     .freezeTag = "SavedL3NoteBook_OnEnable", .freeTag = "SavedL3NoteBook_Update2",
     .disableTag = "SavedL3NoteBook_OnDisable", .nextPage = "SavedL4NoteBook"},
    {.level = 4, .screen = "L4Notebook", .texts = kL4Texts.data(), .textCount = Count(kL4Texts),
     .fieldsBlock = 8, .freezeTag = "SavedL4NoteBook_OnEnable",
     .freeTag = "SavedL4NoteBook_Update2", .disableTag = "SavedL4NoteBook_OnDisable",
     .nextPage = "SavedL5NoteBook"},
    {.level = 5, .screen = "L5Notebook", .texts = kL5Texts.data(), .textCount = Count(kL5Texts),
     .fieldsBlock = 11, .freezeTag = "SavedL5NoteBook_OnEnable",
     .freeTag = "SavedL5NoteBook_Update2", .disableTag = "SavedL5NoteBook_OnDisable",
     .nextPage = "SavedL6NoteBook"},
    {.level = 6, .screen = "L6Notebook", .texts = kL6Texts.data(), .textCount = Count(kL6Texts),
     .fieldsBlock = 14, .freezeTag = "SavedL6NoteBook_OnEnable",
     .freeTag = "SavedL6NoteBook_Update2", .disableTag = "SavedL6NoteBook_OnDisable",
     .nextPage = "SavedL7NoteBook"},
}};

// ---- the summary page ----

struct Box {
    // In fixed GUI units, unlike the Next button, which is scaled with the screen.
    engine::Rect rect;
    const char* text;
};

constexpr Box kSummary[] = {
    {{150, 80, 100, 25}, "In a nutshell"},
    {{150, 105, 300, 100},
     "WHEN YOU FEEL REALLY BAD:\n-Try another skill.\n-Carry on even though you feel down - the\n "
     "feelings will pass.\n-Ask for help."},
    {{150, 205, 310, 100},
     "YOU MIGHT FEEL DOWN SOMETIMES:\n-Use the Shield - the sooner\nyou get out your skills\nand "
     "practise tham to get\nmore help - the better."},
    {{150, 315, 310, 255},
     "IF YOU WANT MORE:\n-Talk to someone in your family, or to the person\nwho told you about "
     "this programme.\n-A guidance counsellor, your doctor or a mental\nhealth service can "
     "help.\n-Call a help line for young people, or text a\ncrisis text line: the numbers for where you\nlive are in the help pages.\n-Other things "
     "help too: sorting out problems,\nregular exercise, relaxation, meditation,\nand other "
     "therapies."},
    {{560, 80, 300, 25}, "What I would like to take from today:"},
    {{560, 270, 300, 25}, "Good luck and thanks for doing TAVIK!"},
};

}  // namespace

// Valid for levels 1 to 6 only, and the index isn't checked. Level 7 has no row, because its page
// doesn't derive from SavedNoteBookPage.
const SavedNoteBookRow& SavedNoteBookRowOf(int level) { return kRows[level - 1]; }

void SavedL7NoteBook::Start() { FontSizeManager::checkFontSize(m_skin); }

void SavedL7NoteBook::Update() {
    // Repeated every frame, so an item list opened while the summary shows is shut again at the
    // next update.
    if (auto* bag = engine::FindOnObject<::Bag>("Bag")) {
        bag->m_bToggleShowItems = false;
    }
}

void SavedL7NoteBook::OnGUI() {
    using engine::Gui;
    using engine::Rect;
    Gui::SetSkin(m_skin);
    // In front of the immediate-mode screens of greater depth.
    Gui::SetDepth(-1);
    // Read at every call, so the background and the button follow a change of the screen size.
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The background covers the whole screen and has to come first, as later calls draw over
    // earlier ones.
    Gui::Label(Rect(0, 0, w, h), "", "NoteBook");
    for (const Box& box : kSummary) Gui::Box(box.rect, box.text, "NoteBookFont");
    // The three pictures are optional: a missing one leaves its place empty and the rest of the
    // page is still drawn.
    if (m_tShield) Gui::Label(Rect(340, 220, 100, 100), m_tShield);
    if (m_tPicture) Gui::Label(Rect(560, 290, 300, 250), m_tPicture);
    if (L7TakingHome::m_tChoice) Gui::Label(Rect(595, 110, 140, 140), L7TakingHome::m_tChoice);
    // Given as fractions of the screen: at 1024 x 768 the button lies at about (840, 600) and
    // measures about 60 x 60.
    const bool clicked =
        Gui::Button(Rect(0.82f * w, 0.7813f * h, 0.0586f * w, 0.0781f * h), "", "dilogBoxNextButton");
    // The right arrow key does the same as a click, and is cleared so that one press closes no
    // further screen.
    if (clicked || Global::arrowKey == "right") {
        Global::arrowKey = "";
        SetEnabled(false);
    }
}
