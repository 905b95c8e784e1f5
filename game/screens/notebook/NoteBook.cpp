/*
 * Holds what differs between the seven level-end pages: a table row per level with the template,
 * the moment of opening and the functions that fill and save the page. The filling functions read
 * the static results of the exercise classes and write them into the page's numbered texts. The
 * save functions run once Next is requested and copy those results and the typed fields into
 * numbered notebook blocks. SavedNoteBook.cpp reads the same block numbers back, so a block
 * changed here must be changed there too.
 */
#include "game/screens/notebook/NoteBook.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/exercises/L4EnterTexts.h"
#include "game/exercises/L5EnterTexts.h"
#include "game/exercises/L6AnalyseNegativeStatement.h"
#include "game/exercises/L6NegativeStatement.h"
#include "game/exercises/L7TakingHome.h"
#include "game/exercises/dragdropwords/DragAndDropWords.h"
#include "game/screens/notebook/CanvasNotebook.h"

ENGINE_REGISTER_COMPONENT(L1NoteBook);
ENGINE_REGISTER_COMPONENT(L2NoteBook);
ENGINE_REGISTER_COMPONENT(L3NoteBook);
ENGINE_REGISTER_COMPONENT(L4NoteBook);
ENGINE_REGISTER_COMPONENT(L5NoteBook);
ENGINE_REGISTER_COMPONENT(L6NoteBook);
ENGINE_REGISTER_COMPONENT(L7NoteBook);

namespace {

using Entries = std::vector<std::string>;
std::string Join(const Entries& e) { return CanvasNotebook::ArrayToStringList(e); }

Entries Fields(const CanvasNotebook& page, int count) {
    Entries texts;
    // GetEnterText gives "" for a field the page lacks, so the result has exactly count entries
    // and entry i belongs to field i.
    for (int i = 0; i < count; ++i) texts.push_back(page.GetEnterText(i));
    return texts;
}

// ---- level 1: the mood list, and three things that stood out ----
void RefreshL1(CanvasNotebook& page) { page.SetChangeText(Join(DragAndDropWords::m_L1destinationText), 0); }
void SaveL1(NoteBookPage& self, CanvasNotebook& page) {
    // Packed from m_iIndex on, which is 0 in a new page, while the three typed fields go to fixed
    // entries 0 to 2 of block 1.
    self.Pack(0, DragAndDropWords::m_L1destinationText);
    NoteBookPage::CopyInto(1, Fields(page, 3));
}

// ---- level 2: the activities, one per line with the empty ones left out ----
void RefreshL2(CanvasNotebook& page) {
    const Entries& chosen = L2DragAndDropWords::m_L2destinationText;
    std::string text;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (chosen[i].empty()) continue;
        if (i > 0) text += "\n";
        text += chosen[i];
    }
    page.SetChangeText(text, 0);
}
void SaveL2(NoteBookPage&, CanvasNotebook& page) {
    // The list is stored with its empty entries, unlike the display, so each activity keeps its
    // position in block 2.
    NoteBookPage::CopyInto(2, L2DragAndDropWords::m_L2destinationText);
    NoteBookPage::CopyInto(3, Fields(page, 3));
}

// ---- level 3: triggers, distractions, and the skill to try first ----
std::string FirstSkill() {
    const Entries& skills = L3DragDropWords5::m_L3destinationText;
    // Nothing may have been chosen, and skills[0] on an empty vector would be undefined behaviour.
    return skills.empty() ? std::string() : skills[0];
}
void ShowL3(CanvasNotebook& page) {
    page.SetChangeText(Join(L3DragDropWords3::m_L3destinationText), 0);
    page.SetChangeText(Join(L3DragDropWords4::m_L3destinationText), 1);
    page.SetChangeText(FirstSkill(), 2);
}
void SaveL3(NoteBookPage&, CanvasNotebook&) {
    NoteBookPage::CopyInto(4, L3DragDropWords3::m_L3destinationText);
    NoteBookPage::CopyInto(5, L3DragDropWords4::m_L3destinationText);
    // With no skill chosen block 6 keeps what it held, where copying FirstSkill's "" would
    // overwrite its first entry.
    if (!L3DragDropWords5::m_L3destinationText.empty()) NoteBookPage::CopyInto(6, {FirstSkill()});
}

// ---- level 4: the problem (typed, or the last one picked), the STEPS, the Taviks ----
const std::string* Problem() {
    // A typed problem wins over the picked ones, even when it is empty. The result points into the
    // exercises' static data, so use it at once and don't keep it.
    if (L4EnterTexts::m_bTriggered) return &L4EnterTexts::m_inputTexts;
    const Entries& picked = L4DragDropWords2::m_L4destinationText;
    // Searched from the back, so for "a", "b", "" the result is "b". Null means that nothing but
    // empty entries was found.
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        if (!it->empty()) return &*it;
    }
    return nullptr;
}
void RefreshL4(CanvasNotebook& page) {
    const std::string* problem = Problem();
    page.SetChangeText(problem ? *problem : std::string(), 0);
    page.SetChangeText(Join(L4DragDropWords::m_L4destinationText), 1);
}
void SaveL4(NoteBookPage& self, CanvasNotebook& page) {
    // Without a problem block 7 is left untouched, whereas the page shows an empty text for it.
    if (const std::string* problem = Problem()) NoteBookPage::CopyInto(7, {*problem});
    if (!L4EnterTexts::m_bTriggered) {
        // The player's own words stay out of the log: only how many were picked.
        int picked = 0;
        // The comparison adds 1 for a non-empty entry and 0 for an empty one.
        for (const std::string& p : L4DragDropWords2::m_L4destinationText) picked += !p.empty();
        engine::Log::Info("<NoteBook>: level 4 problems picked: " + std::to_string(picked));
    }
    NoteBookPage::CopyInto(8, Fields(page, 5));
    self.Pack(9, L4DragDropWords::m_L4destinationText);
}

// ---- level 5: the Gnats spotted, and three things that stood out ----
void ShowL5(CanvasNotebook& page) { page.SetChangeText(Join(L5EnterTexts::m_inputTexts), 0); }
void SaveL5(NoteBookPage&, CanvasNotebook& page) {
    // A copy, so that clearing the prompts below doesn't change the exercise's own list, which the
    // page's text was made from.
    Entries thoughts = L5EnterTexts::m_inputTexts;
    // A field left as it was holds the prompt, not a thought.
    for (std::string& t : thoughts) {
        // Cleared and not erased, so the later thoughts keep their positions: "x", prompt, "y" is
        // stored as "x", "", "y". The comparison is exact, so the literal must match the prompt to
        // the letter.
        if (t == "Click here to enter text.") t.clear();
    }
    NoteBookPage::CopyInto(10, thoughts);
    NoteBookPage::CopyInto(11, Fields(page, 3));
}

// ---- level 6: the thought to swap, its RAPA analysis, what to try ----
void ShowL6(CanvasNotebook& page) {
    page.SetChangeText(L6NegativeStatement::m_sChoice, 0);
    // Text 0 is taken by the thought, so answer k - 1 goes into text k: answers 0 to 3 fill texts
    // 1 to 4.
    for (int k = 1; k <= 4; ++k) page.SetChangeText(L6AnalyseNegativeStatement::m_sChoices[k - 1], k);
}
void SaveL6(NoteBookPage& self, CanvasNotebook& page) {
    NoteBookPage::CopyInto(12, {L6NegativeStatement::m_sChoice});
    const auto& rapa = L6AnalyseNegativeStatement::m_sChoices;
    // Pack takes a vector, hence the conversion. The saved page shows entries 0 to 3 of block 13
    // one by one, so the order of the answers matters.
    self.Pack(13, Entries(rapa.begin(), rapa.end()));
    NoteBookPage::CopyInto(14, Fields(page, 3));
}

// ---- level 7: the picture taken home; its message is saved by the exercise ----
void ShowL7(CanvasNotebook& page) {
    // With no picture chosen the template's own image stays.
    if (L7TakingHome::m_tChoice) page.SetImage(L7TakingHome::m_tChoice, 0);
}

using O = NoteBookRow::Opening;

// The rows must stay in level order, because NoteBookRowOf finds them by position. A refresh
// function runs every frame and so follows later changes of the exercise's data, while a show
// function runs once per opening. Callbacks left out are null and skipped by NoteBookPage; level 7
// has no save for that reason.
constexpr std::array<NoteBookRow, 7> kRows{{
    {.level = 1, .screen = "L1Notebook", .opening = O::FirstFrame, .refresh = RefreshL1, .save = SaveL1},
    {.level = 2, .screen = "L2Notebook", .opening = O::EveryEnable, .refresh = RefreshL2, .save = SaveL2},
    {.level = 3, .screen = "L3Notebook", .opening = O::EnabledWithoutScreen, .show = ShowL3, .save = SaveL3},
    {.level = 4, .screen = "L4Notebook", .opening = O::EveryEnable, .refresh = RefreshL4, .save = SaveL4},
    {.level = 5, .screen = "L5Notebook", .opening = O::EveryEnable, .show = ShowL5, .save = SaveL5},
    {.level = 6, .screen = "L6Notebook", .opening = O::EveryEnable, .show = ShowL6, .save = SaveL6},
    {.level = 7, .screen = "L7Notebook", .opening = O::EveryEnable, .show = ShowL7},
}};

}  // namespace

// The level must be 1 to 7, as the index isn't checked: level 1 reads kRows[0], level 7 kRows[6].
// The pages keep the reference for life, which works because the table has static storage.
const NoteBookRow& NoteBookRowOf(int level) { return kRows[level - 1]; }
