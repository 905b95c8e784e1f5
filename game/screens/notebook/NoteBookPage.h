#pragma once
// The frame of the level-end notebook pages: the guide's end-of-level
// conversation switches a page on; it shows the level's page template with
// the level's exercise results and entry fields for the player's own words.
// Next copies the page into the level's notebook blocks, hands over to the
// level-finished screen and starts the three level-end uploads. What a page
// shows and saves is its row (NoteBook.cpp).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CanvasNotebook;
class CapturedDataInput;
class NoteBookPage;

struct NoteBookRow {
    enum class Opening {
        FirstFrame,            // on the first frame without a screen
        EveryEnable,           // a new screen at every enabling
        EnabledWithoutScreen,  // at an enabling, unless it still shows one
    };
    int level = 0;
    std::string_view screen{};
    Opening opening = Opening::EveryEnable;
    // Fills the page when it opens, and every frame; either may be null.
    void (*show)(CanvasNotebook&) = nullptr;
    void (*refresh)(CanvasNotebook&) = nullptr;
    void (*save)(NoteBookPage&, CanvasNotebook&) = nullptr;
};

class NoteBookPage : public engine::Component {
public:
    engine::Ref<engine::GameObject> menu;
    engine::Ref<CapturedDataInput> instance;
    // The next block entry of a packed copy.
    int m_iIndex = 0;

    // Writes entries[i] into block entry first + i, as many as the block
    // holds; the rest are left out with a warning.
    static void CopyInto(int block, const std::vector<std::string>& entries, int first = 0);
    // Packs the entries into the block from m_iIndex on.
    void Pack(int block, const std::vector<std::string>& entries);

protected:
    explicit NoteBookPage(const NoteBookRow& row) : m_row(row) {}

    void OnEnable() override;
    void Update() override;

private:
    void Open();
    CanvasNotebook* Page() const;
    void StartUploads();

    const NoteBookRow& m_row;
};
