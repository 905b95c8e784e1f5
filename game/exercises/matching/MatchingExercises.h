#pragma once
// The matching exercises, each switched on by a conversation under its class
// name on its level's interface object: they open their matching screen,
// fill it, and once everything is matched Next resumes the conversation at
// the member's scene. Nothing is recorded. What a member does differently is
// its row (MatchingExercises.cpp).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The frame: the screen made on the first frame that finds none, Next read
// only once the screen says it is finished.
class MatchingExercise : public engine::Component {
public:
    engine::Ref<engine::GameObject> menu;

protected:
    MatchingExercise(std::string_view screenTemplate, std::string_view nextScene);

    void Update() override;
    virtual void Fill(engine::GameObject& screen) = 0;
    virtual bool Finished(engine::GameObject& screen) const = 0;

private:
    std::string_view m_screenTemplate;
    std::string_view m_nextScene;
};

struct MatchGnatsRow;

// Six fixed texts and the six gnat names that match them, pair by pair, on
// the screen "MatchGnats".
class MatchGnatsExercise : public MatchingExercise {
public:
    // Entry i of each is matched with entry i of the other.
    const std::vector<std::string> m_destinationText;
    const std::vector<std::string> draggables;

protected:
    explicit MatchGnatsExercise(const MatchGnatsRow& row);

    void Fill(engine::GameObject& screen) override;
    bool Finished(engine::GameObject& screen) const override;
};

// Level 5, after the swamp: the gnat types by what they do.
class L5DragDropWords final : public MatchGnatsExercise {
public:
    L5DragDropWords();
};
// Level 5: the gnat types by the question that catches them.
class L5DragDropWords2 final : public MatchGnatsExercise {
public:
    L5DragDropWords2();
};
// Level 6: the same questions worded again.
class L6MatchingTextDragDrop final : public MatchGnatsExercise {
public:
    L6MatchingTextDragDrop();
};

// Level 7: the lessons of the level's events, question by question, on the
// screen "MatchMultipleLessons".
class L7LessonsMatch final : public MatchingExercise {
public:
    L7LessonsMatch();

    // Phrase i of each answers question i.
    const std::vector<std::string> questions;
    const std::vector<std::string> strHowDoesItRelate;
    const std::vector<std::string> strWhatsTheMessage;

protected:
    void Fill(engine::GameObject& screen) override;
    bool Finished(engine::GameObject& screen) const override;
};
