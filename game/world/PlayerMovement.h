#pragma once
// The controller of the player body ("Boy" or "Girl"). Every physics step it
// applies gravity and the landing test, keeps the bag's material in step
// with the level gem, runs a scripted walk when one is set and, while the
// player is free, reads the keys and the virtual axes "Horizontal" and
// "Vertical", moves the body forward at walk or run speed and turns it
// toward the camera's heading.
//
// The rest of the game takes the player over through two operations only:
// SetMovement, the one freeze switch (callers pass a tag naming themselves,
// logged in Global's movement log), and MoveToPosition, a scripted walk to a
// point that leaves the player frozen on arrival.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/render/Material.h"
#include "game/state/Links.h"

class PlayerMovement : public engine::Component,
                       public PlayerMovementLink,
                       public PlayerTuiAttachLink,
                       public engine::ControllerHitHandler {
public:
    // The direction argument of Move. The physics step uses UP only, and
    // MAX_MOVEMENT to say that there is no forward input.
    enum EMovement { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3, MAX_MOVEMENT = 4 };

    // ---- speeds ----
    // Also the speed of scripted walks.
    float m_fWalkingSpeed = 3.f;
    float m_fRunningSpeed = 6.f;
    float m_fSpeed = 0.f;
    // Degrees turned by a LEFT or RIGHT step of Move.
    float m_fRotationSpeed = 1.f;
    // While set, Shift and a deep push of the forward axis no longer run;
    // the touch run button still does.
    bool m_bWalkOnly = false;
    bool runningStartClicked = false;

    // Free movement allowed; written only by SetMovement (read GetMovement
    // for whether the player can move now).
    bool m_bMovement = false;
    // When false, SetMovement still logs but changes nothing.
    bool scriptsCanStopMovement = true;

    // ---- scripted walk ----
    // The running walk was started with an NPC's name.
    bool m_bMoveTowardsNPC = false;
    engine::Vector3 m_vMoveFromPosition{0, 0, 0};
    engine::Vector3 m_vTargetPosition{0, 0, 0};
    engine::Vector3 m_vTargetLookAt{0, 0, 0};
    // Progress 0..1 and the walk's duration in seconds.
    float m_fTime = 0.f;
    float m_fNormalisedSpeed = 1.f;

    // ---- jumping and falling ----
    bool isJumping = false;
    // Vertical speed a jump gives, units per second.
    float jumpHeight = 6.f;
    // Only y is used: the current vertical speed.
    engine::Vector3 jumpForce{0, 0, 0};
    float gravity = 15.f;

    // Thresholds on the forward axis, compared in double precision: the
    // run threshold is the single-precision 0.65 widened, as the input
    // settings store it.
    double moveCap = 0.1;
    double runCap = 0.6499999761581421;

    // Horizontal push away from a too-steep surface hit by the last move.
    engine::Vector3 slideMove{0, 0, 0};
    engine::Vector3 moveVector{0, 0, 0};

    // Level 7: carry the guide bird along with the player.
    bool m_bTuiMovementAttach = true;
    bool afterStrom = false;

    // Bag materials: entries 0 and 1 plain, 2 to 15 the level glows.
    std::vector<std::shared_ptr<engine::Material>> mats;
    // The camera rig's free-look camera; its orbit angle steers the turning.
    engine::Ref<engine::FreeLookCamera> keyboardAndMouseCamera;

    // ---- turning ----
    engine::Quaternion m_TargetRotation{1, 0, 0, 0};
    float maxForwardSpeed = 8.f;
    float m_DesiredForwardSpeed = 0.f;
    float m_ForwardSpeed = 0.f;
    float minTurnSpeed = 400.f;
    float maxTurnSpeed = 1200.f;
    // A turn begun by the look axis is still owed.
    bool camMoved = true;
    engine::Ref<engine::GameObject> mobileControl;

    // The last controller to start wins.
    static inline std::vector<std::shared_ptr<engine::Material>> allMats;
    static inline engine::Ref<engine::GameObject> bagGlowMat;

    // ---- the freeze switch ----
    void SetMovement(bool _b, const std::string& moduleName) override;
    void SetTuiMovementAttach(bool attach) override { m_bTuiMovementAttach = attach; }
    // Free: allowed by SetMovement, no dialogue text on screen, no scripted walk.
    bool GetMovement() const;

    // ---- scripted walks ----
    void MoveToPosition(engine::Vector3 Position, engine::Vector3 LookAtPos) override;
    void MoveToPosition(engine::Vector3 Position, engine::Vector3 TargetNPCPos,
                        const std::string& NameOfNPC);
    // Writing false stops a walk where the player stands, still frozen.
    bool m_bMovingToPosition() const { return m_movingPrivate; }
    void m_bMovingToPosition(bool value);

    void Jump();
    void RuningStart() { runningStartClicked = true; }
    void RuningStop() { runningStartClicked = false; }
    void SetAfterTheStrom(bool val) { afterStrom = val; }
    bool IsAfterTheStrom() const { return afterStrom; }
    void SetMobileController();
    bool IsOnLadder() const;
    static void gemCheck();
    void Move(EMovement move, bool run);

    // A surface too steep to stand on pushes the player off it.
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    std::optional<float> GroundDistance() const;
    void PlayClip(const char* clip);
    bool IsPlayingClip(const char* clip) const;
    void StopClips();
    void MoveController(const engine::Vector3& motion);
    void ScriptedWalkStep(float dt);
    void AttachTuiMovement();
    void CalculateForwardMovement(float dt);
    void SetTargetRotation();
    bool CanRotate();
    void UpdateOrientation(float dt);

    bool m_movingPrivate = false;
};
