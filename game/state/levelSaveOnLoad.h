#pragma once
// Saves the code of the scene that has just loaded ("L3Game", "LevelsSP1",
// "LevelsSP2") once, when it starts: the save-point event and the progress
// record that carries the code, both run on this component so that they stop
// with its scene. A run that already stands at or after that point (its
// loaded code contains the code) saves nothing.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CapturedDataInput;

class levelSaveOnLoad : public engine::Component {
public:
    engine::Ref<CapturedDataInput> instance;
    std::string currentSavePoint;
    std::string feedbackData;
    bool levelComplete = false;
    std::string fileName = "/failedRequests.txt";

    void SaveToServer();

protected:
    void Start() override;
};
