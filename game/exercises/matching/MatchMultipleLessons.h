#pragma once
// The matching screen "MatchMultipleLessons": one question at a time about
// the events of the last level; the player drags the phrase on how it relates
// to life and the phrase on its message onto their two targets. A phrase
// only stays on its target while its question is the current one.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/screens/DragableInformation.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class MatchMultipleLessons : public engine::Component {
public:
    // One draggable phrase: a DragObject and a text (template path).
    std::string sentencePrefab = "UI/LessonPhrase";
    float gap = 50;  // half the distance between two rows of phrases
    engine::Ref<engine::RectTransform> leftSpawner;
    engine::Ref<engine::RectTransform> rightSpawner;
    engine::Ref<engine::RectTransform> howDoesItRelate;
    engine::Ref<engine::RectTransform> whatsTheMessage;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::GameObject> nextButton;

    // One per phrase, in creation order.
    std::vector<DragableInformation> draggables;
    std::vector<std::string> questions;
    float snapDistance = 900;  // squared
    bool bFinished = false;
    int numAnswersIndex = 0;
    int currentAnswerIndex = 0;
    bool overrideDone = false;

    void SetQuestions(const std::vector<std::string>& texts);
    // Phrase i of each array answers question i.
    void CreatePhrases(const std::vector<std::string>& relatePhrases,
                       const std::vector<std::string>& messagePhrases);
    // The drop callback of every phrase.
    void SnapThing(engine::Transform& dropped);

protected:
    void Update() override;

private:
    void CreatePhrase(const std::string& text, int index, engine::RectTransform* target);
};
