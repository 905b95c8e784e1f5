#pragma once
// The word-list exercises of levels 1 to 4, one per list, each on its
// level's interface object and switched on by the conversation under its
// class name. Seven of them publish the chosen words in a static array that
// the level's notebook page reads; the arrays outlive the level run and keep
// their last choice until their exercise runs again.

#include <string>
#include <vector>

#include "game/exercises/dragdropwords/WordListExercise.h"

// The rows, in member order.
enum class WordList {
    L1Mood,
    L2Activities,
    L3Anger,
    L3Hurt,
    L3Triggers,
    L3Distractions,
    L3Skills,
    L3HowIReact,
    L4Qualities,
    L4Problems,
};
const WordListRow& WordListRowOf(WordList list);

// Level 1: signs of low mood.
class DragAndDropWords final : public WordListExercise {
public:
    static inline std::vector<std::string> m_L1destinationText = std::vector<std::string>(6);
    DragAndDropWords() : WordListExercise(WordListRowOf(WordList::L1Mood)) {}
};

// Level 2: things to do.
class L2DragAndDropWords final : public WordListExercise {
public:
    static inline std::vector<std::string> m_L2destinationText = std::vector<std::string>(6);
    L2DragAndDropWords() : WordListExercise(WordListRowOf(WordList::L2Activities)) {}
};

// Level 3: signs of anger.
class L3DragDropWords final : public WordListExercise {
public:
    L3DragDropWords() : WordListExercise(WordListRowOf(WordList::L3Anger)) {}
};

// Level 3: signs of feeling hurt.
class L3DragDropWords2 final : public WordListExercise {
public:
    L3DragDropWords2() : WordListExercise(WordListRowOf(WordList::L3Hurt)) {}
};

// Level 3: triggers.
class L3DragDropWords3 final : public WordListExercise {
public:
    static inline std::vector<std::string> m_L3destinationText = std::vector<std::string>(6);
    L3DragDropWords3() : WordListExercise(WordListRowOf(WordList::L3Triggers)) {}
};

// Level 3: distractions.
class L3DragDropWords4 final : public WordListExercise {
public:
    static inline std::vector<std::string> m_L3destinationText = std::vector<std::string>(6);
    L3DragDropWords4() : WordListExercise(WordListRowOf(WordList::L3Distractions)) {}
};

// Level 3: the skill to try out; the notebook keeps the first one.
class L3DragDropWords5 final : public WordListExercise {
public:
    static inline std::vector<std::string> m_L3destinationText = std::vector<std::string>(1);
    L3DragDropWords5() : WordListExercise(WordListRowOf(WordList::L3Skills)) {}
};

// Level 3: how I react. Holds its descriptions in word order.
class L3DragWordsHowIReact final : public WordListExercise {
public:
    L3DragWordsHowIReact()
        : WordListExercise(WordListRowOf(WordList::L3HowIReact)),
          m_descriptions(DescriptionsInWordOrder()) {}
    const std::vector<std::string> m_descriptions;
    engine::Ref<engine::GameObject>& listScreen = menu;
};

// Level 4: positive qualities.
class L4DragDropWords final : public WordListExercise {
public:
    static inline std::vector<std::string> m_L4destinationText = std::vector<std::string>(6);
    L4DragDropWords() : WordListExercise(WordListRowOf(WordList::L4Qualities)) {}
};

// Level 4: the problem to solve, the list alternative to typing it.
class L4DragDropWords2 final : public WordListExercise {
public:
    static inline std::vector<std::string> m_L4destinationText = std::vector<std::string>(6);
    L4DragDropWords2() : WordListExercise(WordListRowOf(WordList::L4Problems)) {}
};
