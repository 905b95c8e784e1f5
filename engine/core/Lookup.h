#pragma once
// Finding a component on a named object, in the two forms a caller chooses
// between at the call site:
//   FindOnObject     silent: for what a scene may lack (a later level's
//                    object, a component of a subsystem not in this build);
//                    null when the object or the component is not there.
//   RequireOnObject  logged: for what only a broken scene lacks; null as
//                    well, and one line "<tag>: ..." naming what is missing.
// Both look the object up like GameObject::Find (the first active object of
// that name) and the component like GetComponent (disabled ones too). With a
// class name, the component is the one registered under it, reached through
// T (a seam interface of a Links.h, or the class itself).
//
//     if (auto* camera = engine::FindOnObject<CameraMovementLink>("Main Camera", "CameraMovement"))
//         camera->SnapBackToPlayer();
//     TalkScenes* runner = engine::RequireOnObject<TalkScenes>("GUI", "HandBack_Error");

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {

// The first object of that name, active or not (an active one first), for
// what a scene switches on by name.
GameObject* FindObjectAnyState(std::string_view name);

template <class T>
T* FindOnObject(std::string_view objectName) {
    GameObject* object = GameObject::Find(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
T* FindOnObject(std::string_view objectName, std::string_view className) {
    GameObject* object = GameObject::Find(objectName);
    return object ? dynamic_cast<T*>(object->GetComponent(className)) : nullptr;
}

namespace detail {
void LogMissing(std::string_view tag, std::string_view objectName, std::string_view className,
                bool objectFound);
}  // namespace detail

template <class T>
T* RequireOnObject(std::string_view objectName, std::string_view tag) {
    GameObject* object = GameObject::Find(objectName);
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (!found) detail::LogMissing(tag, objectName, TypeName<T>(), object != nullptr);
    return found;
}

template <class T>
T* RequireOnObject(std::string_view objectName, std::string_view className, std::string_view tag) {
    GameObject* object = GameObject::Find(objectName);
    T* found = object ? dynamic_cast<T*>(object->GetComponent(className)) : nullptr;
    if (!found) detail::LogMissing(tag, objectName, className, object != nullptr);
    return found;
}

}  // namespace engine
