#pragma once
// The frame of the saved notebook pages of levels 1 to 6: opened from the
// bag during a level, each shows its level's page template read-only, filled
// from the notebook blocks as they are when it opens, and keeps the player
// still while it shows. What a page shows is its row (SavedNoteBook.cpp).

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

struct SavedPageText {
    int text = 0;    // the display text
    int block = 0;   // the notebook block it shows
    int entry = -1;  // one entry of it; -1: the whole block, one entry per line
};

struct SavedNoteBookRow {
    int level = 0;
    std::string_view screen{};
    const SavedPageText* texts = nullptr;
    int textCount = 0;
    int fieldsBlock = -1;  // the block the entry fields show; -1: none
    std::string_view freezeTag{};
    std::string_view freeTag{};
    // Frees the player when the page is switched off while it shows.
    std::string_view disableTag{};
    // Keeps the bag's item list, and so its notebook button, shut.
    bool keepsBagItemsShut = true;
    // Enabled after this one while the current level lies beyond the level after it.
    std::string_view nextPage{};
};

class SavedNoteBookPage : public engine::Component {
public:
    engine::Ref<engine::GameObject> menu;

protected:
    explicit SavedNoteBookPage(const SavedNoteBookRow& row) : m_row(row) {}

    void OnEnable() override;
    void Update() override;
    // Switched off from outside (the bag's notebook button): the page still
    // closes, so the player is never left frozen under a dead page.
    void OnDisable() override;

private:
    void Close(std::string_view freeTag);

    const SavedNoteBookRow& m_row;
};
