#pragma once
// What the settings and help pages hold while they show: the player (frozen
// with the page's tag) and the conversation runner on "GUI". The runner is
// switched back on when the page closes only if the page found it running,
// so a conversation is never left stranded and none is started by a page.

#include <string>

class PlayerMovement;

namespace screens {

// The player's controller, when there is a player.
PlayerMovement* PlayerController();
void SetPlayerMovement(bool canMove, const std::string& tag);
// The follow camera stops holding a view and follows the player again.
void CameraBackToPlayer();
// Stops the player's scripted walk, too.
void StopPlayerWalk();

class ConversationHold {
public:
    // Disables the runner; the first call after a release notes whether it ran.
    void Hold();
    // Enables the runner again when the first Hold found it enabled.
    void Release();
    bool holding() const { return m_holding; }

private:
    bool m_holding = false;
    bool m_wasRunning = false;
};

}  // namespace screens
