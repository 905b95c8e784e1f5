/*
 * On start, works out the save-point code of the current level and sends it with the feedback
 * scores, unless the loaded code already contains it. The fields are filled in before that test,
 * so they are current even when nothing is sent.
 */
#include "game/state/levelSaveOnLoad.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"
#include "game/state/SavePointCodes.h"

ENGINE_REGISTER_COMPONENT(levelSaveOnLoad);

void levelSaveOnLoad::Start() {
    SaveToServer();
}

void levelSaveOnLoad::SaveToServer() {
    if (engine::GameObject* holder = engine::GameObject::Find("CapturedDataInputHolder")) {
        instance = holder->GetComponent<CapturedDataInput>();
    }
    Global::levelSSavePoint(Global::CurrentLevelNumber());
    currentSavePoint = Global::m_sSavePointCode();
    feedbackData = game::savepoints::FeedbackScoresText();
    // A resume at "L3GameMid2" skips "L3Game"; a resume at "LevelsSP2" skips "LevelsSP2".
    if (Global::loadedSavePoint.find(currentSavePoint) != std::string::npos) return;
    // An empty code never gets here, since find counts it as present in every string.
    engine::Log::Info("starting save point saving.");
    Global::sSavePointToServerURL.clear();
    game::savepoints::SendSavePoint(*this, instance.Get(), currentSavePoint, feedbackData);
}
