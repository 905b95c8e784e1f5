/*
 * Steps through a list of questions, each answered by dragging two phrases onto two targets.
 * CreatePhrases builds all phrases up front and stores a record for each with its target and
 * question index. SnapThing accepts a phrase only if that index equals currentAnswerIndex, and
 * Update moves the index on when two records are marked as placed. Used records stay in the list
 * but are made unmatchable.
 */
#include "game/exercises/matching/MatchMultipleLessons.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/exercises/matching/MatchingShortcut.h"
#include "game/screens/DragObject.h"

ENGINE_REGISTER_COMPONENT(MatchMultipleLessons);

namespace {

// A used phrase's answer: no question has this index.
constexpr int kNoQuestion = 999;

}  // namespace

void MatchMultipleLessons::SetQuestions(const std::vector<std::string>& texts) {
    questions = texts;
}

void MatchMultipleLessons::CreatePhrases(const std::vector<std::string>& relatePhrases,
                                         const std::vector<std::string>& messagePhrases) {
    // Both loops count from 0, so question i gets one record for each of the two targets.
    for (std::size_t i = 0; i < relatePhrases.size(); ++i) {
        CreatePhrase(relatePhrases[i], static_cast<int>(i), howDoesItRelate.Get());
    }
    for (std::size_t i = 0; i < messagePhrases.size(); ++i) {
        CreatePhrase(messagePhrases[i], static_cast<int>(i), whatsTheMessage.Get());
    }
}

void MatchMultipleLessons::CreatePhrase(const std::string& text, int index,
                                        engine::RectTransform* target) {
    engine::GameObject* phrase = engine::Resources::Instantiate(sentencePrefab, transform());
    // Leaving here, before numAnswersIndex is raised, means a failed phrase takes up no position
    // in the columns.
    if (!phrase) {
        engine::Log::Error("<MatchMultipleLessons_Error>: no phrase template " + sentencePrefab);
        return;
    }
    // Two columns, left then right, a row of two every 2 x gap further down.
    const int k = numAnswersIndex++;
    const engine::Ref<engine::RectTransform>& spawner = k % 2 == 0 ? leftSpawner : rightSpawner;
    engine::Vector3 at = spawner ? spawner->transform()->position() : transform()->position();
    // Rounds k down to an even number, so a pair shares a row: with a gap of 50, k = 2 and k = 3
    // both sit 100 below the spawners, k = 4 and k = 5 sit 200 below.
    at.y -= gap * static_cast<float>(k - k % 2);
    phrase->transform()->SetPosition(at);
    if (auto* label = phrase->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
    if (auto* drag = phrase->GetComponent<DragObject>()) {
        engine::Ref<MatchMultipleLessons> self(this);
        drag->callback = [self](engine::Transform& dropped) {
            if (self) self->SnapThing(dropped);
        };
    }
    // The reference is used only here, because the next emplace_back may move the records.
    // SnapThing therefore looks a record up by its object.
    DragableInformation& record = draggables.emplace_back(phrase, target);
    record.correctAnswer = index;
}

void MatchMultipleLessons::SnapThing(engine::Transform& dropped) {
    for (DragableInformation& record : draggables) {
        if (!record.obj || record.obj.Get() != dropped.gameObject()) continue;
        // A phrase of another question stays where it was dropped and can still be dragged.
        if (record.correctAnswer != currentAnswerIndex || !record.targetTransform) return;
        engine::Transform* target = record.targetTransform->transform();
        const engine::Vector3 d = target->position() - dropped.position();
        // Both sides are squared. An offset of (18, 24) gives 324 + 576 = 900 and is refused; the
        // distance must be below 30 units.
        if (glm::dot(d, d) >= snapDistance) return;
        dropped.SetPosition(target->position());
        if (auto* drag = dropped.gameObject()->GetComponent<DragObject>()) drag->dragable = false;
        record.placedCorrectly = true;
        return;
    }
}

void MatchMultipleLessons::Update() {
    if (matching::ShortcutPressed()) overrideDone = true;

    int placed = 0;
    // Only phrases of the current question can be marked, so with one phrase per target the count
    // stops at 2.
    for (const DragableInformation& record : draggables) placed += record.placedCorrectly ? 1 : 0;
    // Both phrases of the current question are on their targets: they go,
    // and the next question comes up.
    if (placed == 2) {
        for (DragableInformation& record : draggables) {
            if (!record.placedCorrectly) continue;
            if (record.obj) engine::Destroy(record.obj.Get());
            // Without this reset the two used records would be counted again next frame and skip a
            // question.
            record.placedCorrectly = false;
            record.correctAnswer = kNoQuestion;
        }
        ++currentAnswerIndex;
    }

    const int count = static_cast<int>(questions.size());
    // An empty question list also satisfies this, so SetQuestions must run before the first
    // Update. Nothing here sets bFinished back to false.
    if (currentAnswerIndex == count || overrideDone) bFinished = true;
    if (nextButton) nextButton->SetActive(bFinished);
    // After the last pair the last question stays up.
    if (currentAnswerIndex < count && questionText) {
        questionText->SetText(questions[currentAnswerIndex]);
    }
}
