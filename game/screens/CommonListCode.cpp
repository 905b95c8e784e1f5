/*
 * Builds the shared list screen on the first call that finds none and hands the held one straight
 * back after that. Words, title and descriptions are therefore read only when the screen is made;
 * later changes to them don't reach it.
 */
#include "game/screens/CommonListCode.h"

#include "engine/core/GameObject.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/ListScreen.h"

engine::GameObject* CommonListCode::LoadMenu(engine::GameObject* menu, const std::string& title,
                                             const std::vector<std::string>& keywords,
                                             const GetDescriptionDelegate& describe) {
    if (menu) return menu;
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    engine::GameObject* screen = canvas ? canvas->ShowPrefab("ListScreen") : nullptr;
    if (!screen) return nullptr;
    if (auto* list = screen->GetComponent<ListScreen>()) {
        list->SetupListItems(keywords);
        list->SetTitle(title);
        std::vector<std::string> texts;
        texts.reserve(keywords.size());
        for (const std::string& keyword : keywords) {
            // Without a describer an empty text is stored, which keeps descriptions and words at
            // matching indexes.
            texts.push_back(describe ? describe(keyword) : std::string());
        }
        list->SetupDescriptions(std::move(texts));
    }
    return screen;
}
