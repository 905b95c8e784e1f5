/*
 * Drives the interface passes of a frame and holds the state that controls share. PassCount plans
 * one event per pass, BeginPass and EndPass bracket each of them, and AfterComponent cleans up so
 * that nothing set by one component reaches the next. Layout trees are recorded in the Layout
 * pass, computed at its end and replayed in the later passes. Records gathered during Repaint are
 * published when that pass ends, so readers see a finished frame.
 */
#include "engine/gui/GuiModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"

namespace engine {

namespace {

GuiEventType ToGuiType(InputEvent::Type type) {
    switch (type) {
        case InputEvent::Type::MouseDown:
            return GuiEventType::MouseDown;
        case InputEvent::Type::MouseUp:
            return GuiEventType::MouseUp;
        case InputEvent::Type::KeyDown:
            return GuiEventType::KeyDown;
    }
    return GuiEventType::Ignore;
}

// Screen pixels with a bottom-left origin to the GUI's top-left origin.
Vector2 FlipY(Vector2 p) {
    // On a screen 600 high, a pointer at y 590, near the top, becomes 10.
    return {p.x, static_cast<float>(Screen::height()) - p.y};
}

}  // namespace

GuiModule::GuiModule()
    : m_defaultSkin(GuiSkin::Create("DefaultSkin")), m_engine(&Engine::Current()) {
    m_engine->GetModule<InputModule>();
    m_engine->SetGuiPassDriver(this);
    const int pass = m_engine->currentGuiPass();
    if (pass >= 0) {
        // First used inside the passes of a frame that started without a
        // driver: that frame has the two passes the engine runs by itself.
        const Vector2 mouse = FlipY(m_engine->GetModule<InputModule>().mousePosition());
        m_plan = {GuiEvent(GuiEventType::Layout, mouse), GuiEvent(GuiEventType::Repaint, mouse)};
        // The running pass began without this module, so its start is made up for here, before the
        // first control asks for the event or an id.
        BeginPass(pass);
    }
}

GuiModule::~GuiModule() {
    // The engine was given a bare pointer to this object and must not keep it. The engine has to
    // outlive the module for this call.
    m_engine->SetGuiPassDriver(nullptr);
}

// Has to run before the frame's BeginPass calls, which index into the plan made here. A frame with
// one press and one release gives Layout, MouseDown, MouseUp, Repaint and returns 4.
int GuiModule::PassCount() {
    const InputModule& input = m_engine->GetModule<InputModule>();
    const Vector2 mouse = FlipY(input.mousePosition());
    m_plan.clear();
    m_plan.emplace_back(GuiEventType::Layout, mouse);
    for (const InputEvent& e : input.frameEvents()) {
        // Input events keep the position they happened at, so a click is tested there and not
        // where the pointer has moved since.
        m_plan.emplace_back(ToGuiType(e.type), FlipY(e.position), e.button, e.key, e.character);
    }
    m_plan.emplace_back(GuiEventType::Repaint, mouse);
    m_passes.clear();
    return static_cast<int>(m_plan.size());
}

void GuiModule::StartPassState() {
    // Reset only when it may have changed, and then field by field, as
    // State{} would leave it (building a whole State and moving it in cost
    // several times an idle OnGUI).
    if (m_stateTouched) {
        m_stateTouched = false;
        m_state.skin.reset();
        m_state.color = m_state.contentColor = m_state.backgroundColor = Color::White();
        m_state.depth = 0;
        m_state.matrix = Matrix4x4(1.f);
        m_state.areaOrigins.clear();
    }
    // A name that no control took must not pass to the first control of the next component.
    m_nextControlName.clear();
}

void GuiModule::BeginPass(int index) {
    if (index < 0 || index >= static_cast<int>(m_plan.size())) return;
    m_passIndex = index;
    // A copy, so Use() changes only m_event and the plan still tells what kind of pass this is.
    m_event = m_plan[static_cast<std::size_t>(index)];
    m_passes.push_back(m_event.type());
    // Restarting the count gives the same control the same id in each pass, which is how a press
    // and its release find each other.
    m_controlId = 0;
    // Lets layout() tell a component's first layout call in a pass from the later ones.
    ++m_passSerial;
    m_layoutOwner = nullptr;
    m_ownerLayout = nullptr;
    StartPassState();
    if (m_event.type() == GuiEventType::Layout) {
        // The trees are keyed by component address, so they are kept for one frame only and
        // recorded afresh.
        m_layouts.clear();
        m_warnedOpen.clear();
        m_looseLayout.Reset(
            {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    } else {
        m_looseLayout.Rewind();
    }
    if (m_event.type() == GuiEventType::Repaint) m_records.clear();
}

void GuiModule::EndPass(int index) {
    // Skips a pass that is not the one begun last.
    if (index != m_passIndex) return;
    // Taken from the plan because m_event reads Used once a control has taken it.
    const GuiEventType type = m_plan[static_cast<std::size_t>(index)].type();
    const bool used = m_event.type() == GuiEventType::Used;
    switch (type) {
        case GuiEventType::Layout:
            for (auto& [component, layout] : m_layouts) {
                // Turns the recorded entries into rectangles. With recording off, layout() rewinds
                // the tree in the later passes instead of adding to it.
                layout.tree.Compute();
                layout.tree.set_recording(false);
            }
            m_looseLayout.Compute();
            m_looseLayout.set_recording(false);
            break;
        case GuiEventType::MouseDown:
            // A press that no control took leaves no control focused.
            if (!used) {
                keyboardControl = 0;
                focusedName.clear();
            }
            break;
        // The pressed control uses the release even when the pointer has left it, so an unused
        // release means that control was not called in this pass. Clearing the id keeps a later
        // control with the same number from inheriting the press.
        case GuiEventType::MouseUp:
            // A release away from the pressed control ends its press.
            if (!used) hotControl = 0;
            break;
        case GuiEventType::Repaint:
            m_lastRecords = std::move(m_records);
            // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
            m_records.clear();
            m_lastPasses = m_passes;
            break;
        default:
            break;
    }
    m_passIndex = -1;
    m_event = GuiEvent();
    m_layoutOwner = nullptr;
    m_ownerLayout = nullptr;
    StartPassState();
}

void GuiModule::AfterComponent(Component& component) {
    // True only if the component used automatic layout in this pass; otherwise there is nothing to
    // close.
    if (m_layoutOwner == &component) {
        const int open = m_ownerLayout->CloseAll();
        // The insert succeeds once per class name, and the set is emptied in the Layout pass, so a
        // class is warned about once a frame and not in each pass.
        if (open > 0 && m_warnedOpen.insert(component.ClassName()).second) {
            Log::Warning("<GUI>: " + component.ClassName() + " left " + std::to_string(open) +
                         " layout group(s) open");
        }
    }
    // Drops the cached tree so that the next component looks up its own.
    m_layoutOwner = nullptr;
    m_ownerLayout = nullptr;
    StartPassState();
}

// Picks the tree for the component being run, or the shared loose one when there is none. The last
// owner is cached, so only the first layout call of a component in a pass pays for the lookup.
gui_detail::LayoutTree& GuiModule::layout() {
    const Component* component = passComponent();
    if (!component) return m_looseLayout;
    if (component == m_layoutOwner) return *m_ownerLayout;
    auto [it, added] = m_layouts.try_emplace(component);
    ComponentLayout& own = it->second;
    if (added) {
        own.tree.Reset({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
        // A component first seen after the Layout pass lays out by fallback.
        own.tree.set_recording(m_event.type() == GuiEventType::Layout);
    } else if (own.pass != m_passSerial && !own.tree.recording()) {
        // Its first layout call in this pass: replay from the start.
        own.tree.Rewind();
    }
    own.pass = m_passSerial;
    m_layoutOwner = component;
    m_ownerLayout = &own.tree;
    WantAfterComponent();  // to close what it leaves open
    return own.tree;
}

Vector2 GuiModule::areaOffset() const {
    return m_state.areaOrigins.empty() ? Vector2{0, 0} : m_state.areaOrigins.back();
}

// Reverses ToScreen, in opposite order: first the matrix, then the area offset. With a scale of 2
// and an area at (100, 50), the screen point (240, 120) becomes (120, 60) and then (20, 10).
Vector2 GuiModule::ToLocal(Vector2 screen) const {
    const Vector4 p = glm::inverse(m_state.matrix) * Vector4(screen.x, screen.y, 0, 1);
    return Vector2(p.x, p.y) - areaOffset();
}

// Adds the area offset, maps all four corners and returns the upright box around them, since under
// a rotation any corner can be the outermost. With a scale of 2 and an area at (100, 50), the
// local rectangle (20, 10, 30, 40) becomes (240, 120, 60, 80).
Rect GuiModule::ToScreen(const Rect& local) const {
    const Vector2 o = areaOffset();
    const Rect r{local.x + o.x, local.y + o.y, local.width, local.height};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (Vector2 c : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()},
                      Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
        const Vector4 p = m_state.matrix * Vector4(c.x, c.y, 0, 1);
        // The first corner seeds the bounds; starting from the zeros would stretch the box to the
        // screen's origin.
        if (first) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            first = false;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Hands out the next id and settles the focus on the way. It must be called exactly once per input
// control and pass, or the ids after it shift.
int GuiModule::NextControlId() {
    const int id = ++m_controlId;
    if (!m_nextControlName.empty()) {
        if (pendingFocus == m_nextControlName) {
            keyboardControl = id;
            // Granted once; a request left standing would take the focus back after the user
            // clicks elsewhere.
            pendingFocus.clear();
        }
        if (keyboardControl == id) focusedName = m_nextControlName;
        m_nextControlName.clear();
    } else if (keyboardControl == id) {
        // The focused control has no name, so the name of an earlier one must not remain.
        focusedName.clear();
    }
    return id;
}

void GuiModule::Record(DrawRecord record, const GuiStyle* style) {
    const Color c = m_state.color;
    const Color k = m_state.contentColor;
    const Color t = style ? style->normal.textColor : Color::White();
    record.color = c;
    // The three colours multiply channel by channel, alpha too: a style red of 0.8 under two tints
    // of 0.5 gives 0.2.
    record.textColor = {t.r * c.r * k.r, t.g * c.g * k.g, t.b * c.b * k.b, t.a * c.a * k.a};
    record.style = style ? style->name : "";
    record.fontSize = style ? style->fontSize : 0;
    record.depth = m_state.depth;
    const Component* owner = passComponent();
    record.owner = owner ? owner->ClassName() : std::string();
    m_records.push_back(std::move(record));
}

void GuiModule::WarnOutsidePass() {
    const std::uint64_t frame = Time::frameCount();
    // Logs one error per frame, however many calls are ignored. The frame is stored plus one, so a
    // stored 0 matches no frame.
    if (m_warnedFrame == frame + 1) return;
    m_warnedFrame = frame + 1;
    Log::Error("<GUI>: interface calls belong in OnGUI; this one is ignored");
}

// Sorts a copy with the highest depth first, so the lowest comes last and lies on top. The stable
// sort keeps call order within a depth: depths 0, 5, 0 become 5, 0, 0 with the two zeros in their
// old order.
std::vector<DrawRecord> GuiModule::RecordsInDrawOrder() const {
    std::vector<DrawRecord> out = m_lastRecords;
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.depth > b.depth; });
    return out;
}

GuiEvent& GuiEvent::current() {
    static GuiEvent outside;
    if (!Engine::HasCurrent()) return outside;
    GuiModule* m = Engine::Current().FindModule<GuiModule>();
    if (!m || !m->inPass()) {
        // Callers get a mutable reference and may have called Use() on it, so the type is set back
        // to Ignore.
        outside = GuiEvent();
        return outside;
    }
    return m->event();
}

// Uses the matrix and area in force at the moment of asking, so the answer changes after SetMatrix
// or BeginArea. Without an engine or module it is the plain screen position.
Vector2 GuiEvent::mousePosition() const {
    if (Engine::HasCurrent()) {
        if (GuiModule* m = Engine::Current().FindModule<GuiModule>())
            return m->ToLocal(m_screenMouse);
    }
    return m_screenMouse;
}

}  // namespace engine
