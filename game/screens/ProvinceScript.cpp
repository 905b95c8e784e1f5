#include "game/screens/ProvinceScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"
#include "game/state/LogoBackgroundScreen.h"

ENGINE_REGISTER_COMPONENT(ProvinceScript);

namespace {

bool Done(const CapturedDataInput::Request& request) { return request && request->isDone(); }

}  // namespace

void ProvinceScript::Start() {
    m_gPin = engine::Resources::Instantiate(pinPrefab, transform());
    if (engine::GameObject* pin = m_gPin.Get()) {
        m_vPinStartPosition = pin->transform()->localPosition();
        // Beneath the province's picture and name.
        pin->transform()->SetAsFirstSibling();
        if (engine::Button* button = PinButton()) button->SetInteractable(false);
    }
    instance = engine::FindOnObject<CapturedDataInput>("CapturedDataInputHolder");
}

engine::Button* ProvinceScript::PinButton() const {
    return m_gPin ? m_gPin->GetComponentInChildren<engine::Button>(true) : nullptr;
}

void ProvinceScript::EnableInteraction(int levelNumber) {
    levelID = levelNumber;
    if (!canTravelHere) return;
    engine::Button* button = PinButton();
    if (!button) return;
    button->SetInteractable(true);
    if (m_clickListener != 0) return;
    engine::Ref<ProvinceScript> self(this);
    m_clickListener = button->onClick.AddListener(*this, [self] {
        if (self) self->PinClicked();
    });
}

void ProvinceScript::PinClicked() {
    if (level.empty() || pinClicked) return;
    // Only the programme's levels are forced; the hub's province is a plain jump.
    if (levelID < 1 || levelID > 7) {
        engine::SceneManager::LoadScene(level);
        return;
    }
    LogoBackgroundScreen* sync = engine::FindOnObject<LogoBackgroundScreen>("GUI");
    if (!sync) {
        engine::Log::Warning("Couldn't find the logo background screen to load a new level.");
        return;
    }
    LogoBackgroundScreen::levelSelectOverride = levelID;
    LogoBackgroundScreen::m_levelOverride = true;
    sync->ResetMemberVariables();
    sync->SetEnabled(true);
    m_sync = sync;

    pinClicked = true;
    m_fWaited = 0;
    m_bFellBack = false;
    m_bReadsSeen = false;
    Global::m_bGotCurrentLevelGem = false;
    Global::GemObtainedForTheLevel = false;
    // Only the restarted sync's reads count.
    if (CapturedDataInput* client = instance.Get()) {
        client->m_LevelDataGetRetriever.reset();
        client->m_ProcessDataGetRetriever.reset();
    }
}

bool ProvinceScript::ReadsDone() const {
    const CapturedDataInput* client = instance.Get();
    return client && Done(client->m_LevelDataGetRetriever) &&
           Done(client->m_ProcessDataGetRetriever);
}

void ProvinceScript::Update() {
    if (m_gPin) m_gPin->transform()->SetLocalPosition(m_vPinStartPosition + pinOffset);
    if (!pinClicked) return;

    LogoBackgroundScreen* sync = m_sync.Get();
    // Offline the sync reads the stored copies and sends no request at all.
    if (ReadsDone() || (sync && sync->ReadsSettled())) {
        // A reply that has come in is taken into Global after this frame's
        // steps: the scene loads in the frame after.
        if (m_bReadsSeen) LoadLevel();
        m_bReadsSeen = true;
        return;
    }
    m_fWaited += engine::Time::deltaTime();
    if (m_fWaited < kReadWaitLimit) return;
    if (!m_bFellBack && sync) {
        engine::Log::Warning("<MAP_Warning>: the level's reads did not finish; using the stored copies");
        sync->FallBackToStoredCopies();
        m_bFellBack = true;
        return;
    }
    // Not even the stored copies settled: go with what Global holds.
    if (!sync || m_fWaited >= 2 * kReadWaitLimit) LoadLevel();
}

void ProvinceScript::LoadLevel() {
    pinClicked = false;
    // The sync applies a forced level only online; offline (or after giving
    // up on the servers) the level still has to be the province's. The sync
    // stops here, so nothing is left forced for a later one.
    if (LogoBackgroundScreen::m_levelOverride) Global::CurrentLevelNumber() = levelID;
    LogoBackgroundScreen::m_levelOverride = false;
    LogoBackgroundScreen::levelSelectOverride = -1;
    RecorrectTheGUI();
    engine::SceneManager::LoadScene(level);
    if (LogoBackgroundScreen* sync = engine::FindOnObject<LogoBackgroundScreen>("GUI"))
        sync->SetEnabled(false);
}

void ProvinceScript::RecorrectTheGUI() {
    for (std::size_t i = 0; i < Global::GUIObjects.size(); ++i) {
        engine::GameObject* gui = Global::GUIObjects[i].Get();
        if (!gui) {
            engine::Log::Warning("Could not find GUIObjects[i] where i is: " + std::to_string(i));
            continue;
        }
        if (static_cast<int>(i) + 1 == levelID) {
            gui->SetActive(false);
            gui->SetActive(true);
        }
    }
}
