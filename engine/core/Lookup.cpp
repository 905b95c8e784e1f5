/*
 * Finds objects by name whatever their active state, and words the log line for a required lookup
 * that failed. An objectFound flag picks between two messages, so a missing component reads
 * differently from a missing object.
 */
#include "engine/core/Lookup.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject* FindObjectAnyState(std::string_view name) {
    if (GameObject* active = GameObject::Find(name)) return active;
    // Reached only without an active match; objects already marked for destruction are skipped.
    for (GameObject* object : Engine::Current().AllObjects()) {
        if (object->name() == name && !object->IsDestroyRequested()) return object;
    }
    return nullptr;
}

}  // namespace engine

namespace engine::detail {

void LogMissing(std::string_view tag, std::string_view objectName, std::string_view className,
                bool objectFound) {
    std::string line = "<" + std::string(tag) + ">: ";
    if (objectFound)
        line += "no " + std::string(className) + " on \"" + std::string(objectName) + "\"";
    else
        line += "no object \"" + std::string(objectName) + "\" (for its " + std::string(className) +
                ")";
    Log::Error(line);
}

}  // namespace engine::detail
