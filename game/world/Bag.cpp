/*
 * Turns taps on the bag picture into a sliding row of item buttons, and presses on those into
 * help, notebook pages or exercise screens. Awake must run before Start, because the item
 * rectangles are copied from the bag's. Update flips the row's direction and moves it through
 * Slide; OnGUI draws from the same rectangles and reacts to the buttons. It handles the row while
 * m_bToggleShowItems or m_bMove is true, so a closing row is still drawn as it slides home.
 */
#include "game/world/Bag.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(Bag);

namespace {

// Items sit 95 design units apart, the first 120 from the left edge.
constexpr float kItemGap = 25.f;
// Shares of the screen height; the two tops are measured from the upper edge. At a height of 768
// the bag starts at x 7.68 and y 683.52, the row at y 691.2.
constexpr float kBagLeftShare = 0.01f;
constexpr float kBagTopShare = 0.89f;
constexpr float kRowTopShare = 0.9f;

float ScreenHeight() { return float(engine::Screen::height()); }

bool Inside(const engine::Rect& r, engine::Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) { return a + (b - a) * t; }

}  // namespace

void Bag::Awake() {
    // The left margin follows the height, so the bag keeps its corner on
    // any screen shape.
    const float h = ScreenHeight();
    m_rBag = engine::Rect(kBagLeftShare * h, kBagTopShare * h, m_fWidth * Global::ScreenWidth_Factor,
                          m_fHeight * Global::ScreenHeight_Factor);
}

void Bag::Start() {
    engine::Log::Info("Factor" + world::FormatFloat(Global::ScreenHeight_Factor) + "/" +
                      std::to_string(engine::Screen::height()));
    m_vFinalPos.clear();
    m_rItemRects.clear();
    for (std::size_t i = 0; i < m_tItems.size(); ++i) {
        const float x = ((m_fWidth + kItemGap) * float(i + 1) + kItemGap) * Global::ScreenWidth_Factor;
        m_vFinalPos.push_back({x, kRowTopShare * ScreenHeight()});
        // Gives the item the bag's size as well as its place; Slide changes only x and y
        // afterwards.
        m_rItemRects.push_back(m_rBag);
    }
    FontSizeManager::checkFontSize(m_skin);
}

// "GUI" runs its conversation runner on an automatic scene: the bag hides
// and ignores taps, but an open row still works.
bool Bag::AutoTalkSceneRuns() {
    auto* runner = engine::FindOnObject<TalkScenes>("GUI");
    return runner && runner->IsEnabled() && TalkScenes::IsAutoTalkScene(runner->GetCurrentScene());
}

bool Bag::TappedThisFrame() const {
    const float h = ScreenHeight();
    // Input positions count y from the bottom and GUI rectangles from the top, hence the flip: at
    // a height of 768 a tap at y 50 is tested at 718.
    auto inBag = [&](engine::Vector2 p) { return Inside(m_rBag, {p.x, h - p.y}); };
    if (engine::Input::GetMouseButtonUp(0)) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        if (inBag({mouse.x, mouse.y})) return true;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Ended && inBag(touch.position)) return true;
    }
    return false;
}

void Bag::Update() {
    if (!m_bShow) return;
    // Taps on the bag during a slide are ignored, so they cannot turn the row around halfway.
    if (!AutoTalkSceneRuns() && !m_bMove && TappedThisFrame()) {
        m_bMove = true;
        m_bToggleShowItems = !m_bToggleShowItems;
        m_fTimer = 0.f;
        for (engine::Rect& r : m_rItemRects) r = m_rBag;
    }
    if (m_bMove) Slide(engine::Time::deltaTime());
}

void Bag::Slide(float dt) {
    // The timer is progress from 0 to 1, not seconds. At the default speed of 2 a frame of 0.1 s
    // adds 0.2, so an item bound for x 120 from a bag at x 10 stands at 32 after the first step.
    m_fTimer += dt * m_fMoveSpeed;
    if (m_fTimer > 1.f) {
        // The items stay where the last step put them.
        m_fTimer = 0.f;
        m_bMove = false;
        return;
    }
    const engine::Vector2 bag{m_rBag.x, m_rBag.y};
    for (std::size_t i = 0; i < m_rItemRects.size() && i < m_vFinalPos.size(); ++i) {
        const engine::Vector2 at = m_bToggleShowItems ? Lerp(bag, m_vFinalPos[i], m_fTimer)
                                                      : Lerp(m_vFinalPos[i], bag, m_fTimer);
        m_rItemRects[i].x = at.x;
        m_rItemRects[i].y = at.y;
    }
}

// Unlike a tap on the bag, this leaves m_bMove alone: a row that is out and at rest is gone at the
// next OnGUI, without a slide.
void Bag::CloseRow() {
    m_bToggleShowItems = !m_bToggleShowItems;
    for (engine::Rect& r : m_rItemRects) r = m_rBag;
}

// Help and the notebook show their pictures as buttons; the exercise
// buttons are invisible, over the pictures drawn below them.
bool Bag::ItemButton(Item item, bool visible) {
    // Before Start has filled the rectangles, or with fewer pictures than items, the item has no
    // button and counts as not pressed.
    if (std::size_t(item) >= m_rItemRects.size()) return false;
    const engine::Rect& rect = m_rItemRects[item];
    if (visible && std::size_t(item) < m_tItems.size())
        return engine::Gui::Button(rect, m_tItems[item]);
    static const engine::GuiStyle kInvisible{"none"};
    return engine::Gui::Button(rect, "", kInvisible);
}

void Bag::OnGUI() {
    if (!m_bShow) return;
    engine::Gui::SetDepth(-1);
    engine::Gui::SetSkin(m_skin);
    if (!AutoTalkSceneRuns()) engine::Gui::DrawTexture(m_rBag, m_tBag);
    if (!m_bToggleShowItems && !m_bMove) return;

    const int level = Global::CurrentLevelNumber();
    // Level 2 draws no item pictures, though its buttons still react.
    if (level != 2) {
        // Starts at Notebook because the help button below draws its own picture.
        for (std::size_t i = Notebook; i < m_tItems.size() && i < m_rItemRects.size(); ++i)
            engine::Gui::DrawTexture(m_rItemRects[i], m_tItems[i]);
    }
    if (ItemButton(Help, true)) {
        if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get()) canvas->ShowHelp();
        CloseRow();
        return;
    }
    // Needs level 2 or higher because the page asked for is that of the level before, and pages
    // count from 1.
    if (level > 1 && ItemButton(Notebook, true)) {
        NotebookButton();
        return;
    }
    // While a page is up, only help and the notebook item, tested above, still react.
    if (m_bNotebookUp) return;
    if (level > 1 && ItemButton(Shield, false)) {
        OpenExercise("L1GUI", "ShieldAgaDepression");
        CloseRow();
    }
    if (level > 2 && ItemButton(SortIt, false)) {
        OpenExercise("L6GUI", "L6SortItNegotiate");
        CloseRow();
    }
    if (level >= 6 && ItemButton(Key, false)) {
        OpenExercise("L6GUI", "KeyButtonScriptRAPA");
        CloseRow();
    }
}

// The notebook item opens the page of the level before, or closes the
// saved page that is up (the row stays out).
void Bag::NotebookButton() {
    engine::GameObject* gui = engine::GameObject::Find("GUI");
    if (!gui) {
        engine::Log::Error("<Bag_Error>: no GUI object for the saved notebook pages");
        return;
    }
    // Looks for an open page first, whichever level it belongs to, so that one button both opens
    // and closes.
    for (int page = 1; page <= 6; ++page) {
        engine::Component* saved = gui->GetComponent("SavedL" + std::to_string(page) + "NoteBook");
        if (saved && saved->IsEnabled()) {
            saved->SetEnabled(false);
            m_bNotebookUp = false;
            return;
        }
    }
    // Level 3 opens SavedL2NoteBook and level 7 SavedL6NoteBook, the last page the loop above can
    // close.
    const int previous = Global::CurrentLevelNumber() - 1;
    engine::Component* page = gui->GetComponent("SavedL" + std::to_string(previous) + "NoteBook");
    if (!page) {
        // Nothing opened, so nothing is up to block the other items.
        engine::Log::Error("<Bag_Error>: no saved notebook page of level " + std::to_string(previous));
        return;
    }
    page->SetEnabled(true);
    m_bNotebookUp = true;
}

// The callers close the row whether or not this finds its target; a failure shows only in the log.
void Bag::OpenExercise(const char* levelGui, const char* component) {
    engine::GameObject* gui = engine::GameObject::Find("GUI");
    engine::Transform* child = gui ? gui->transform()->Find(levelGui) : nullptr;
    if (!child) {
        engine::Log::Error(std::string("<Bag_Error>: no ") + levelGui + " below GUI");
        return;
    }
    child->gameObject()->SetActive(true);
    if (engine::Component* exercise = child->gameObject()->GetComponent(component))
        exercise->SetEnabled(true);
    else
        engine::Log::Error(std::string("<Bag_Error>: no ") + component + " on " + levelGui);
}
