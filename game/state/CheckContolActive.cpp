/*
 * Looks for the stick by name every frame until it is found, toggles it and then stays idle
 * through bValidated.
 */
#include "game/state/CheckContolActive.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CheckContolActive);

void CheckContolActive::Update() {
    if (bValidated) return;
    engine::GameObject* stick = engine::GameObject::Find("MobileSingleStickControl");
    if (!stick) return;
    m_ObjectMobileController = stick;
    stick->SetActive(false);
    stick->SetActive(true);
    bValidated = true;
}
