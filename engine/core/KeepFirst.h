#pragma once
// Keep-first: the rule of a component that must exist once for the whole run
// (the blackboard, the web-service client, the conversation runner...). Every
// scene that needs one carries a copy, so that any scene can be started on
// its own; when scenes follow each other, the copy that woke first stays and
// survives the loads, and each later copy removes its whole object.
//
//     void TalkScenes::Awake() {
//         if (engine::KeepFirst(instanceRef, *this)) LoadLevelConversation(...);
//         CheckFontSize();    // what even a leaving copy still does
//     }

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Call from Awake. When `slot` is empty (or already holds `self`), `self`
// becomes the kept one: it goes into `slot` and its object is kept across
// scene loads; returns true. When another copy is kept, destroys the object
// of `self` (at the end of the frame) and returns false.
template <class T>
bool KeepFirst(Ref<T>& slot, T& self) {
    if (T* kept = slot.Get(); kept && kept != &self) {
        Destroy(self.gameObject());
        return false;
    }
    slot = &self;
    DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace engine
