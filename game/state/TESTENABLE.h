#pragma once
// A tracing aid for scene authors: says in the log when it is switched on or off.

#include "engine/core/Component.h"

class TESTENABLE : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
