/*
 * Polls the cutscene object and switches cameras and player movement on its active state. While it
 * is active the main camera is turned off and remembered; afterwards the restore block runs once,
 * using the cutscene camera's local position to tell whether it is still due.
 */
#include "game/levels/CMFollowGemPlacement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(CMFollowGemPlacement);

void CMFollowGemPlacement::Start() {
    if (engine::GameObject* player = Global::GetPlayer())
        _pMovemenrRef = player->GetComponent<PlayerMovement>();
}

void CMFollowGemPlacement::Update() {
    engine::GameObject* cutscene = timeline.Get();
    if (!cutscene) return;
    if (cutscene->activeInHierarchy()) {
        if (engine::Camera* main = engine::Camera::main()) {
            m_mainCamera = main;
            main->SetEnabled(false);
            // Asked for only in a frame that found a main camera to switch off.
            if (PlayerMovement* movement = _pMovemenrRef.Get())
                movement->SetMovement(false, "CMFollowGemPlacement");
        }
        return;
    }
    engine::Camera* own = camera2.Get();
    engine::Camera* main = m_mainCamera ? m_mainCamera.Get() : engine::Camera::main();
    // A local position of zero means the camera is already put back, so later frames stop here.
    if (!own || !main || own->transform()->localPosition() == engine::Vector3(0)) return;
    main->SetEnabled(true);
    own->transform()->SetLocalPosition(engine::Vector3(0));
    // The identity rotation, with w first.
    own->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    own->gameObject()->SetActive(false);
    if (bMovementSet) return;
    bMovementSet = true;
    if (PlayerMovement* movement = _pMovemenrRef.Get())
        movement->SetMovement(true, "CMFollowGemPlacement2");
}
