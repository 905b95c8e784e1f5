/*
 * Runs a level-end page from its opening to the uploads, steered by the row given to the
 * constructor. OnEnable or the first Update opens the template, depending on the row; Update then
 * refreshes it and waits for Next. On Next the row's save function writes through CopyInto and
 * Pack into the global notebook blocks, the page switches itself off, the help line object is
 * enabled and the uploads start.
 */
#include "game/screens/notebook/NoteBookPage.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/online/CapturedDataInput.h"
#include "game/screens/NextScreen.h"
#include "game/screens/notebook/CanvasNotebook.h"
#include "game/state/Global.h"

namespace {

std::string FeedbackScoreText() {
    const auto& s = Global::userFeedBackScore;
    return "[" + std::to_string(s[0]) + ", " + std::to_string(s[1]) + ", " + std::to_string(s[2]) +
           "]";
}

void WarnLeftOut(int block, std::size_t count) {
    engine::Log::Warning("<NoteBook_Warning>: notebook block " + std::to_string(block) +
                         " is full; " + std::to_string(count) + " more entries left out");
}

}  // namespace

void NoteBookPage::CopyInto(int block, const std::vector<std::string>& entries, int first) {
    // A reference to the global block itself, so the writes below change the notebook. The block
    // is never grown, and entries beyond the copied ones keep their old text.
    std::vector<std::string>& target = Global::NotebookBlock(block);
    std::size_t leftOut = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(first) + i;
        if (at < target.size()) {
            target[at] = entries[i];
        } else {
            ++leftOut;
        }
    }
    if (leftOut > 0) WarnLeftOut(block, leftOut);
}

void NoteBookPage::Pack(int block, const std::vector<std::string>& entries) {
    // May be negative, since m_iIndex belongs to the page and not to one block.
    const int room = static_cast<int>(Global::NotebookBlock(block).size()) - m_iIndex;
    CopyInto(block, entries, m_iIndex);
    // Moves on by the entries that fitted: with 5 places, m_iIndex 3 and 4 entries, room is 2, two
    // are written, two left out and m_iIndex becomes 5. The inner max keeps the upper bound from
    // falling below 0, which std::clamp requires.
    m_iIndex += std::clamp(static_cast<int>(entries.size()), 0, std::max(room, 0));
}

void NoteBookPage::OnEnable() {
    instance = engine::FindOnObject<CapturedDataInput>("CapturedDataInputHolder");
    if (m_row.opening == NoteBookRow::Opening::EveryEnable ||
        (m_row.opening == NoteBookRow::Opening::EnabledWithoutScreen && !menu)) {
        Open();
    }
}

void NoteBookPage::Update() {
    // OnEnable skips this mode, so such a page opens here, and again in any later frame that finds
    // no screen.
    if (m_row.opening == NoteBookRow::Opening::FirstFrame && !menu) Open();
    CanvasNotebook* page = Page();
    // Without a page component Next isn't looked at either, so the component stays enabled.
    if (!page) return;
    if (m_row.refresh) m_row.refresh(*page);
    if (!screens::NextRequested(menu.Get())) return;

    // The screen goes at the end of the frame, so the save still reads its fields.
    engine::Destroy(menu.Get());
    // Uses up the key press, so that it doesn't count again for whatever reads arrowKey next.
    Global::arrowKey = "";
    if (m_row.save) m_row.save(*this, *page);
    SetEnabled(false);
    if (auto* helpLine = engine::FindOnObject<engine::Component>("GUI", "HelpLine")) {
        helpLine->SetEnabled(true);
    }
    StartUploads();
}

void NoteBookPage::Open() {
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    // Without a canvas the old reference is dropped too, and Page gives null.
    menu = canvas ? canvas->ShowPrefab(m_row.screen) : nullptr;
    CanvasNotebook* page = Page();
    if (page && m_row.show) m_row.show(*page);
}

CanvasNotebook* NoteBookPage::Page() const {
    engine::GameObject* screen = menu.Get();
    return screen ? screen->GetComponent<CanvasNotebook>() : nullptr;
}

void NoteBookPage::StartUploads() {
    // Second attempt, for when the holder wasn't found at enabling. If this fails as well, the
    // page has closed and saved already and just the uploads are left out.
    if (!instance) {
        instance = engine::RequireOnObject<CapturedDataInput>("CapturedDataInputHolder",
                                                              "NoteBook_Error");
    }
    CapturedDataInput* client = instance.Get();
    if (!client) return;
    // Started on the page, which lives on until the run is torn down; each
    // judges its own request.
    StartSequence(client->SaveLevelStartEndEventToServer_NewJsonSchema(
        3, Global::CurrentLevelNumber()));
    StartSequence(client->SavePointEventToServer_NewJsonSchema(5, m_row.level, "levelEnd"));
    StartSequence(client->SaveOnServerOrLocal(m_row.level, FeedbackScoreText(), "levelEnd", true));
}
