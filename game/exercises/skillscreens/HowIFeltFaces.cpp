/*
 * Shows a row's pick by swapping sprites: every face goes back to plain, then the chosen one gets
 * its picked look.
 */
#include "game/exercises/skillscreens/HowIFeltFaces.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(HowIFeltFaces);
ENGINE_REGISTER_COMPONENT(WhatIDidHowIFelt);

void HowIFeltFaces::Start() {
    faces = {happyFace, neutralFace, sadFace};
}

void HowIFeltFaces::SwitchFace(FaceType face, bool on) {
    if (face < FACE_TYPE_MIN || face >= FACE_TYPE_MAX) return;
    // HAPPY switched on gives 1 and SAD switched off gives 4, so a full list holds six sprites.
    const std::size_t sprite = 2 * static_cast<std::size_t>(face) + (on ? 1 : 0);
    if (!faces[face] || sprite >= faceSprites.size()) return;
    faces[face]->SetSprite(faceSprites[sprite]);
}

void HowIFeltFaces::SwitchToFace(FaceType face) {
    for (int f = FACE_TYPE_MIN; f < FACE_TYPE_MAX; ++f) SwitchFace(static_cast<FaceType>(f), false);
    SwitchFace(face, true);
    activeFace = face;
}
