#pragma once
// The test front-end of the scene "LevelSelection": its buttons jump straight
// to a level, to the hub of a level or to the guide scene at the start of a
// level. A button forces the level (and for some a save point) through the
// start-up sync, logs in with the test account, lets the sync run until the
// player's saved state has been read, and then loads the chosen scene.
//
// The test account is a pair of stored settings, empty unless an installation
// sets them, and never written to the log:
//   "state.testAccountUserName", "state.testAccountPassword"
// While either is empty the buttons that log in with it do nothing but warn.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

class CapturedDataInput;

class LevelSelector : public engine::Component {
public:
    static constexpr const char* kUserNameKey = "state.testAccountUserName";
    static constexpr const char* kPasswordKey = "state.testAccountPassword";

    // The scene to load once the reads are done.
    std::string levelString = "Level1";
    engine::Ref<CapturedDataInput> dataInput;
    // The user name for ResetUser.
    engine::Ref<engine::InputField> usernameField;
    // Clears the stored progress copy before the scene loads.
    bool reset = false;
    bool sendOffMoreCalls = true;

    void Level1();
    void Level2();
    void Level3();
    void Level4();
    void Level5();
    void Level6();
    void Level7();
    void LevelS();
    // The guide scene at the start of level n: the level before it ended.
    void G1();
    void G2();
    void G3();
    void G4();
    void G5();
    void G6();
    void G7();
    // The hub of level n.
    void LS1();
    void LS2();
    void LS3();
    void LS4();
    void LS5();
    void LS6();
    void LS7();
    // The guide scene at level 1 for the typed user, from a fresh progress copy.
    void ResetUser();
    // Saves an empty save point for the logged-in user; no login.
    void EraseSave();

    void GotoLevel(int levelNumber, const std::string& sceneName, const std::string& savePoint);
    void StartLevel(const std::string& user, const std::string& password);

protected:
    void Update() override;

private:
    struct Jump {
        int level;
        const char* scene;
        std::optional<std::string> savePoint;  // none: the one held stays
        bool backInTheHub = false;
    };
    void Go(const Jump& jump);
    bool ReadsDone() const;
    bool m_bLoginHandled = false;
    bool m_bSceneLoading = false;
};
