/*
 * Shows one stored level page and leads on to the next. OnEnable opens the template, fills it from
 * the global notebook blocks as its row says and freezes the player. Update waits for Next, closes
 * the page and either enables the following page or tells the bag that the notebook is down.
 * OnDisable does the closing when the page is switched off in another way; the menu reference
 * tells the two cases apart.
 */
#include "game/screens/notebook/SavedNoteBookPage.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/NextScreen.h"
#include "game/screens/notebook/CanvasNotebook.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/world/Bag.h"

namespace {

void SetMovement(bool free, std::string_view tag) {
    engine::GameObject* player = Global::GetPlayer();
    auto* movement =
        player ? dynamic_cast<PlayerMovementLink*>(player->GetComponent("PlayerMovement")) : nullptr;
    // Does nothing when there is no player or its "PlayerMovement" component isn't a
    // PlayerMovementLink.
    if (movement) movement->SetMovement(free, std::string(tag));
}

::Bag* TheBag() {
    return engine::FindOnObject<::Bag>("Bag");
}

}  // namespace

void SavedNoteBookPage::OnEnable() {
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    menu = canvas ? canvas->ShowPrefab(m_row.screen) : nullptr;
    if (auto* page = menu ? menu->GetComponent<CanvasNotebook>() : nullptr) {
        page->DisableInputFields();
        for (int i = 0; i < m_row.textCount; ++i) {
            const SavedPageText& shown = m_row.texts[i];
            const std::vector<std::string>& block = Global::NotebookBlock(shown.block);
            if (shown.entry < 0) {
                page->SetChangeText(CanvasNotebook::ArrayToStringList(block), shown.text);
            } else if (shown.entry < static_cast<int>(block.size())) {
                // An entry the block doesn't have is skipped, and the template's own text stays.
                page->SetChangeText(block[shown.entry], shown.text);
            }
        }
        if (m_row.fieldsBlock >= 0) {
            const std::vector<std::string>& block = Global::NotebookBlock(m_row.fieldsBlock);
            // Runs over the page's fields and not the block, so fields without a stored entry are
            // emptied: with 3 fields and 2 entries the third shows "".
            for (std::size_t i = 0; i < page->fields.size(); ++i) {
                page->SetInputField(i < block.size() ? block[i] : std::string(), static_cast<int>(i));
            }
        }
    }
    SetMovement(false, m_row.freezeTag);
}

void SavedNoteBookPage::Update() {
    if (m_row.keepsBagItemsShut) {
        if (::Bag* bag = TheBag()) bag->m_bToggleShowItems = false;
    }
    if (!screens::NextRequested(menu.Get())) return;

    // Has to come before SetEnabled(false): it resets menu, so OnDisable returns at once and
    // doesn't close the page a second time.
    Close(m_row.freeTag);
    Global::arrowKey = "";
    const int level = Global::CurrentLevelNumber();
    SetEnabled(false);
    // The page of the level just before the current one is the last.
    if (level > m_row.level + 1) {
        if (auto* next = engine::FindOnObject<engine::Component>("GUI", m_row.nextPage)) {
            next->SetEnabled(true);
        }
        // m_bNotebookUp stays as it is here, since the next page takes over.
        return;
    }
    if (engine::GameObject::Find("GUI")) {
        if (::Bag* bag = TheBag()) bag->m_bNotebookUp = false;
    }
}

void SavedNoteBookPage::OnDisable() {
    if (!menu) return;
    Close(m_row.disableTag);
    if (::Bag* bag = TheBag()) bag->m_bNotebookUp = false;
}

void SavedNoteBookPage::Close(std::string_view freeTag) {
    SetMovement(true, freeTag);
    if (menu) engine::Destroy(menu.Get());
    menu.Reset();
}
