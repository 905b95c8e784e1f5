/*
 * Fills the run's interface object with the components for its screens and transitions, then adds
 * the guide scene's character and portal points. Components are asked for by class name and a
 * newly added one starts switched off, so adding a screen here does not show it. A component that
 * was there before is kept, but the screens skinned here still get a new skin. The levels' own
 * components go on child objects that are found by name or created.
 */
#include "content/scenes/road/RunInterface.h"

#include <array>
#include <string>

#include "content/scenes/road/RoadParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiSkin.h"
#include "game/levels/EagleLevels.h"
#include "game/levels/Goodbye.h"
#include "game/levels/GuideEndTransition.h"
#include "game/levels/HelpLine.h"
#include "game/levels/QuiteScreen.h"
#include "game/levels/TheGuideSplashScreen.h"
#include "game/levels/splashscreen/IslandSplashScreen.h"
#include "game/levels/splashscreen/LevelSplashScreen.h"

namespace {

using engine::GameObject;

// The style each splash screen draws its full-screen picture in, by level.
constexpr std::array<const char*, 7> kSplashStyles{
    "TheCaveFadeImage",   "TheIceCaveFadeImage", "TheVecanoCaveFadeImage", "TheMoutainCaveFadeImage",
    "TheSwampFadeImage",  "TheBridgeFadeImage",  "TheCanyonFadeImage"};

// With an empty list the loop adds nothing, so the skin stays as Create made it.
engine::GuiSkinPtr SkinWith(std::initializer_list<const char*> styles) {
    auto skin = engine::GuiSkin::Create();
    for (const char* style : styles) skin->AddCustomStyle(engine::GuiStyle(style));
    return skin;
}

// Adds the component registered under `className` switched off, unless the
// object has one already (another part of the run may have put it there).
engine::Component* AddOnce(GameObject& object, const std::string& className) {
    // A component found here is returned as it stands, enabled or not; switching off is for new
    // ones.
    if (engine::Component* present = object.GetComponent(className)) return present;
    engine::Component* added = object.AddComponent(className);
    if (added) added->SetEnabled(false);
    return added;
}

// Looking before creating keeps one child per level: for level 3 a second call finds the "L3GUI"
// that the first one made.
GameObject& LevelInterface(GameObject& gui, int level) {
    const std::string name = "L" + std::to_string(level) + "GUI";
    if (engine::Transform* found = gui.transform()->Find(name)) return *found->gameObject();
    return *GameObject::Create(name, gui.transform());
}

void MakeRunInterface(GameObject& gui) {
    AddOnce(gui, "GuideEndTransition");
    AddOnce(gui, "HelpLine");
    // AddOnce passes on a null when no component could be added, hence the test. The static_cast
    // checks nothing at run time, so the class registered under the name must be the one cast to.
    if (auto* goodbye = static_cast<Goodbye*>(AddOnce(gui, "Goodbye"))) goodbye->m_skin = SkinWith({});
    if (auto* leave = static_cast<QuiteScreen*>(AddOnce(gui, "QuiteScreen")))
        leave->m_skin = SkinWith({"FullSizeDialogBox", "EndHelpRemainder", "EndGreeting", "dilogBoxNextButton"});
    if (auto* island = static_cast<IslandSplashScreen*>(AddOnce(gui, "IslandSplashScreen")))
        island->m_skin = SkinWith({"TheIslandFadeImage"});
    if (auto* guide = static_cast<TheGuideSplashScreen*>(AddOnce(gui, "TheGuideSplashScreen")))
        guide->m_skin = SkinWith({});
    // What ends the conversations with the level characters, found by name.
    AddOnce(gui, "TerminateTalkScene");

    for (int level = 1; level <= 7; ++level) {
        GameObject& interface = LevelInterface(gui, level);
        // The row is copied from a result that is dereferenced at once, so the lookup must know
        // the levels 1 to 7. It supplies the class name of the level's splash screen.
        const levels::EagleLevelRow row = *levels::EagleLevel(level);
        if (auto* splash = static_cast<LevelSplashScreen*>(AddOnce(interface, row.splashScreen)))
            splash->m_skin = SkinWith({kSplashStyles[std::size_t(level - 1)]});
        AddOnce(interface, "L" + std::to_string(level) + "NoteBook");
    }
}

}  // namespace

void MakeGuideSceneRoad(GameObject& gui) {
    MakeRunInterface(gui);
    road::Character("Guide", {0, 0, 4}, 180.f, 0.f, {"idle", "talk", "wave"});
    // The holder and the portal are given the same coordinates; the portal alone starts inactive.
    GameObject* holder = road::Point("PortalHolder", {3, 0, 3}, 0.f);
    road::Point("GuidePortal", {3, 0, 3}, 0.f, holder)->SetActive(false);
}
