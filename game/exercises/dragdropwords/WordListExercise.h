#pragma once
// The frame of the word-list exercises: the shared list screen with the
// member's words and one description per word; Next, once a word lies on a
// slot, closes the screen and resumes the conversation at the member's
// scene. Any choice is accepted. What a member does differently is its row
// (DragAndDropWords.cpp).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ListScreen;

struct WordAndDescription {
    std::string_view word;
    std::string_view description;
};

struct WordListRow {
    enum class Opening {
        EveryFrame,   // built when the member holds no screen, title included
        WhenEnabled,  // a new screen at every enabling; the template's title
    };
    enum class Recording {
        None,
        EveryFrame,
        WhileChosen,  // only frames with a word placed, so the last choice stays
    };
    enum class NextTest { InterfacePass, EveryFrame };

    std::span<const WordAndDescription> words{};
    std::string_view title{};
    Opening opening = Opening::EveryFrame;
    Recording recording = Recording::None;
    std::vector<std::string>* result = nullptr;
    NextTest nextTest = NextTest::InterfacePass;
    std::string_view nextScene{};
    // What WordsHoverOverText gives for a word that is not in the list.
    std::string_view unknownWordDescription{};
    // Shown in every frame in which no word is dragged; empty: none.
    std::string_view restingDescription{};
    // Clears Global::levelStarted before the first frame.
    bool clearsRunFlag = false;
    // Takes its screen down when disabled from outside.
    bool closesScreenWhenDisabled = false;
};

class WordListExercise : public engine::Component {
public:
    // The words in list order.
    const std::vector<std::string> m_keyWordText;
    // The list screen while the exercise runs.
    engine::Ref<engine::GameObject> menu;

    std::string WordsHoverOverText(std::string_view word) const;

protected:
    explicit WordListExercise(const WordListRow& row);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

    std::vector<std::string> DescriptionsInWordOrder() const;

private:
    ListScreen* List() const;
    void Record(ListScreen& list);
    void TakeNext(ListScreen& list);

    const WordListRow& m_row;
};
