/*
 * Sets up the swamp's barrel exercise by handing MakeBarrelGame a filled-in description: a centre,
 * a name, a platform count and five rows, each pairing a gnat's gloomy line with one word and a
 * Tavik's reply. Both the game and Hope's landing point hang on the layout's kBarrels, so moving
 * that constant moves them together.
 */
#include "content/scenes/level5/SwampBarrels.h"

#include "content/scenes/BarrelGameScene.h"
#include "content/scenes/level5/SwampLayout.h"
#include "engine/core/GameObject.h"

void MakeSwampBarrels(engine::GameObject& root) {
    const engine::Vector3 centre = level5::kBarrels;
    // With kBarrels at (0, 0, 22) this puts the point at (-3, 2, 23), left of the centre and above
    // the ground.
    engine::GameObject::Create("[id]35021_hopeatbarrels", root.transform())
        ->transform()
        ->SetPosition(centre + engine::Vector3(-3, 2, 1));
    MakeBarrelGame(root, {.centre = centre,
                          .barrelsName = "5_barrels",
                          .platforms = 5,
                          .rows = {{
                              {"Gnat Nobody wants you around.", "Friends",
                               "Tavik Thank you! Some people like being with you, even when that is hard to see."},
                              {"Gnat You get everything wrong.", "Effort",
                               "Tavik You have done lots of things well. Trying counts too."},
                              {"Gnat Things will never get better.", "Change",
                               "Tavik Moods change over time. Small steps help them along."},
                              {"Gnat Even a Tavik could not help you.", "Help",
                               "Tavik Asking for help is brave, and people do want to help."},
                              {"Gnat It is all your fault.", "Fair",
                               "Tavik Many things shape what happens. Be as fair to yourself as to a friend."},
                          }}});
}
