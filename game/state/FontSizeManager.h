#pragma once
// Gives every immediate-mode skin the same font sizes, scaled to the screen
// by Global::DPI_Factor, before a screen uses it. Screens run it when they
// start and the conversation runner in every frame, so a pass must never
// change a skin that has been through it already: each size is set from the
// style's base size (the table's, or the size the style had when first seen),
// never from its current one.

#include "engine/gui/GuiSkin.h"

class FontSizeManager {
public:
    // Sets the base sizes of the table, then scales them. No skin: nothing.
    static void checkFontSize(const engine::GuiSkinPtr& skin);
    // The scaling step alone.
    static void IncreaseSize(const engine::GuiSkinPtr& skin);

    static inline bool done = false;
};
