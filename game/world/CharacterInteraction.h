#pragma once
// Conversation start by approach, on every character the player can talk to
// and on the invisible "Fake" markers that start scripted events. Within its
// radius a character starts at once (automatic) or on the Space key, walks
// the player up face to face and, once the player stands idle, starts the
// conversation runner on "GUI".

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Links.h"

class CharacterInteraction : public engine::Component, public CharacterInteractionLink {
public:
    float InteractionRadius = 5.f;
    float m_fFaceToFaceTalkDistance = 1.5f;
    float m_fPlayerNPCDistance = 1000.f;
    bool IsAutomatic = false;
    // The approach or talk with this character has begun; end handlers clear
    // it to let the character be approached again.
    bool Interacting = false;
    // The point measured from: the character's own object unless set.
    engine::Ref<engine::GameObject> transform;
    float m_fCassDistance = 0.f;
    // The first approach has run (never cleared).
    bool wasInteracting = false;

    // Done: while set the character does nothing.
    bool Interacted() const { return privateInteracted; }
    void Interacted(bool done) { privateInteracted = done; }
    void SetInteracted(bool done) override { Interacted(done); }

    void FakeCharacterSwitch(std::string_view _fakeCharacterName);
    // Level 2: Cass may be approached again once the player walked away.
    void SetCharacterInteractionBack();

protected:
    void Start() override;
    void Update() override;

private:
    void WalkUp(float lowering);
    void TalkStart();

    bool privateInteracted = false;
};
