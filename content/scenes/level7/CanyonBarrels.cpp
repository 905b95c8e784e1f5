/*
 * Describes the canyon's barrel exercise and passes it to MakeBarrelGame, which does all the
 * building; no other object is made here.
 */
#include "content/scenes/level7/CanyonBarrels.h"

#include "content/scenes/BarrelGameScene.h"
#include "engine/core/GameObject.h"

void MakeCanyonBarrels(engine::GameObject& root) {
    // The centre is written out here, twelve units below height zero, not taken from a layout
    // header. Platforms and rows are separate settings: three platforms go with five rows here.
    MakeBarrelGame(
        root,
        {.centre = {0, -12, 116},
         .barrelsName = "7_barrels",
         .platforms = 3,
         .rows = {{
             {"Gnat You cannot do this on your own.", "Together",
              "Tavik You do not have to. The people around you can walk with you."},
             {"Gnat Your skills will not work out here.", "Practice",
              "Tavik The more you use your skills, the easier they get."},
             {"Gnat One bad day ruins everything.", "Tomorrow",
              "Tavik A bad day is one day. Tomorrow is a fresh start."},
             {"Gnat The Taviks have left you for good.", "Hope",
              "Tavik We are still here. Good things are easier to find when you look for them."},
             {"Gnat You should hide how you feel.", "Share",
              "Tavik Sharing how you feel with someone you trust can make it lighter."},
         }}});
}
