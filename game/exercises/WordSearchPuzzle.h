#pragma once
// The 6 x 6 word search: a grid of letter buttons in which the player
// finds the three phrases "Phrase1".."Phrase3". A click on a cell marks it
// in every phrase that has it; once all phrases are clear the background
// shows the solved picture and, 2 s later, the puzzle closes itself. Its
// runner polls allclear.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/gui/GuiSkin.h"
#include "game/levels/Links.h"

class PhraseScript;

class WordSearchPuzzle : public engine::Component, public PuzzleSolvedLink {
public:
    bool PuzzleSolved() override { return allclear; }
    WordSearchPuzzle();

    // The letters row by row.
    std::string Grid;
    int GridWidth = 6;
    int GridHeight = 6;
    int NumOfPhrase = 3;
    // The grid's screen rectangle, in pixels.
    float BlockLeft = 0.f;
    float BlockTop = 0.f;
    float BlockWidth = 0.f;
    float BlockHeight = 0.f;
    engine::GuiSkinPtr Skin;
    engine::Ref<engine::GameObject> Particles;
    engine::TexturePtr m_5Action2Texture;
    std::array<bool, 36> ClearedLetters{};
    bool allclear = false;
    float m_fEndTimer = 2.f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    PhraseScript* Phrase(int number) const;
};
