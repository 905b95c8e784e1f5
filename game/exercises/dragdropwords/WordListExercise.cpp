/*
 * Runs one word-list exercise from its settings row. The list screen comes from OnEnable or from
 * Update, depending on the row's opening, and is held in menu. Each Update then sets the resting
 * text and records the choice; TakeNext, called from Update or OnGUI, hands control back to the
 * conversation. These steps reach the screen through List and do nothing while it returns null.
 */
#include "game/exercises/dragdropwords/WordListExercise.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/NextScreen.h"
#include "game/screens/CommonListCode.h"
#include "game/screens/DragObject.h"
#include "game/screens/ListScreen.h"
#include "game/state/Global.h"

namespace {

std::vector<std::string> WordsOf(const WordListRow& row) {
    std::vector<std::string> words;
    for (const WordAndDescription& w : row.words) words.emplace_back(w.word);
    return words;
}

bool AnyWordDragged(const ListScreen& list) {
    for (const auto& word : list.dragAndDrops) {
        auto* drag = word ? word->GetComponent<DragObject>() : nullptr;
        if (drag && drag->IsDragging()) return true;
    }
    return false;
}

}  // namespace

// The row is kept by reference and must outlive the component, while the words are copied into
// strings of its own.
WordListExercise::WordListExercise(const WordListRow& row)
    : m_keyWordText(WordsOf(row)), m_row(row) {}

std::string WordListExercise::WordsHoverOverText(std::string_view word) const {
    for (const WordAndDescription& w : m_row.words) {
        if (w.word == word) return std::string(w.description);
    }
    return std::string(m_row.unknownWordDescription);
}

// Uses only members that the base constructor has already set, so a derived class may call it in
// its own initialiser list.
std::vector<std::string> WordListExercise::DescriptionsInWordOrder() const {
    std::vector<std::string> texts;
    for (const std::string& word : m_keyWordText) texts.push_back(WordsHoverOverText(word));
    return texts;
}

void WordListExercise::Start() {
    // Once per lifetime: the runner then reloads the guide's conversation
    // when the exercise hands back, and the scene named then overrides it.
    if (m_row.clearsRunFlag) Global::levelStarted = false;
}

void WordListExercise::OnEnable() {
    if (m_row.opening != WordListRow::Opening::WhenEnabled) return;
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    engine::GameObject* screen = canvas ? canvas->ShowPrefab("ListScreen") : nullptr;
    // Assigned even when null, so that no screen from an earlier enabling stays in menu.
    menu = screen;
    if (ListScreen* list = List()) {
        list->SetupListItems(m_keyWordText);
        list->SetupDescriptions(DescriptionsInWordOrder());
    }
}

void WordListExercise::Update() {
    if (m_row.opening == WordListRow::Opening::EveryFrame) {
        menu = CommonListCode::LoadMenu(menu.Get(), std::string(m_row.title), m_keyWordText,
                                        [this](std::string_view w) { return WordsHoverOverText(w); });
    }
    ListScreen* list = List();
    if (!list) return;
    // The text is written again every frame, so it has to hold back during a drag to leave the
    // description on show alone.
    if (!m_row.restingDescription.empty() && !AnyWordDragged(*list)) {
        list->SetDescription(std::string(m_row.restingDescription));
    }
    // Recording comes before TakeNext, so the current choice is stored before the screen is handed
    // over.
    Record(*list);
    if (m_row.nextTest == WordListRow::NextTest::EveryFrame) TakeNext(*list);
}

void WordListExercise::OnGUI() {
    if (m_row.nextTest != WordListRow::NextTest::InterfacePass) return;
    if (ListScreen* list = List()) TakeNext(*list);
}

void WordListExercise::OnDisable() {
    if (m_row.closesScreenWhenDisabled && menu) engine::Destroy(menu.Get());
}

ListScreen* WordListExercise::List() const {
    engine::GameObject* screen = menu.Get();
    // A screen whose destruction has been requested counts as gone, which keeps a closing list
    // from being recorded or asked for Next again.
    return screen && !screen->IsDestroyRequested() ? screen->GetComponent<ListScreen>() : nullptr;
}

void WordListExercise::Record(ListScreen& list) {
    if (!m_row.result || m_row.recording == WordListRow::Recording::None) return;
    std::vector<std::string> chosen = list.GetChosenStrings();
    // With EveryFrame an empty choice gets past this test and replaces the earlier one.
    if (m_row.recording == WordListRow::Recording::WhileChosen && chosen.empty()) return;
    // A new array each time, so a reader always sees one whole choice.
    *m_row.result = std::move(chosen);
}

void WordListExercise::TakeNext(ListScreen& list) {
    // WhileChosen rows ask for at least one chosen string, which matches what Record stores; the
    // others go by the list's own flag.
    const bool ready = m_row.recording == WordListRow::Recording::WhileChosen
                           ? !list.GetChosenStrings().empty()
                           : list.bReadyToContinue;
    // Readiness first: while nothing is placed the Next flag stays unread.
    if (!ready) return;
    if (!screens::NextRequested(menu.Get())) return;

    game::HandBackToConversation(*this, {.next = m_row.nextScene, .screen = menu.Get()});
}
