#pragma once
// A state-machine animator: named states with lengths, and named parameters
// (bool, int, float, trigger) that the game sets and reads. States change when
// the game plays one by name; the current state's time runs with the scaled
// frame time after Update, times the animator's speed.
//
// A parameter the controller does not declare, or one of another type, logs
// a warning and reads as zero. GetBool also reads a trigger (set until reset).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0.f;  // a bool or trigger: non-zero is set
    };
    struct State {
        std::string name;
        float length = 1.f;
        bool loop = false;
    };

    std::vector<State> states;  // the first is where the animator starts
    std::vector<Parameter> parameters;

    // Process-wide registry of controllers by name.
    static void Register(const std::string& name,
                         std::shared_ptr<const AnimatorController> controller);
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
};

struct AnimatorStateInfo {
    std::string name;
    float length = 0.f;
    float normalizedTime = 0.f;  // grows past 1 as the state runs on
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
public:
    // Starts in the controller's first state with its default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return m_controller; }

    // Enters the state at `normalizedTime`; without a time, playing the
    // current state changes nothing and another state starts from 0. An
    // unknown state logs a warning and changes nothing.
    void Play(std::string_view stateName, std::optional<float> normalizedTime = std::nullopt);
    std::string currentStateName() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // One frame of time; run by the animation system.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        AnimatorController::ParameterType type;
        float value;
    };
    Value* Parameter(std::string_view name, AnimatorController::ParameterType type,
                     const char* action);
    const Value* Parameter(std::string_view name, AnimatorController::ParameterType type,
                           const char* action) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<std::pair<std::string, Value>> m_values;
    int m_state = -1;
    float m_time = 0.f;
    float m_speed = 1.f;
};

}  // namespace engine
