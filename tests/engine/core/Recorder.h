#pragma once
// A component that writes every callback it receives into a shared journal.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    // Where recorders made from now on write; Awake runs inside AddComponent,
    // before a caller could set `journal`.
    static inline Journal* defaultJournal = nullptr;
    Journal* journal = defaultJournal;
    static inline std::string nextLabel = "R";
    std::string label = nextLabel;
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onDisable;

protected:
    void Note(const char* what) {
        if (journal) journal->push_back(label + "." + what);
    }
    void Awake() override { Note("Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { Note("OnEnable"); if (onEnable) onEnable(*this); }
    void Start() override { Note("Start"); if (onStart) onStart(*this); }
    void Update() override { Note("Update"); if (onUpdate) onUpdate(*this); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); if (onDisable) onDisable(*this); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Runs before the default order, like a key mapping that others read.
class EarlyRecorder : public Recorder {
public:
    int ExecutionOrder() const override { return -100; }
};

inline std::vector<std::string> Only(const Journal& j, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : j) {
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    }
    return out;
}

}  // namespace testing_support
