#pragma once
// A button that calls a string callback with its parameter: the glue between
// a screen's buttons and the component that reads them.

#include <functional>
#include <string>

#include "engine/core/Component.h"

class ButtonCallback : public engine::Component {
public:
    using ButtonCallbackDelegate = std::function<void(const std::string&)>;

    ButtonCallbackDelegate callback;
    std::string param;

    void DefaultClick();

protected:
    void Start() override;
};
