#pragma once
// The immediate-mode GUI's frame hook: it installs itself as the engine's
// interface pass driver when it is first used, and holds the GUI's state.
//
// Interface passes of a frame (after LateUpdate), each calling OnGUI of every
// live component in the usual component order:
//   pass 0          Layout: automatic layout records its groups; nothing is
//                   drawn and no control reacts
//   passes 1..n     one per input event of the frame, in arrival order: a
//                   mouse press (MouseDown), a release (MouseUp), a key press
//                   or a typed character (KeyDown)
//   pass n+1        Repaint: controls append their draw records
// n is the number of input events, so a frame without input has exactly two
// passes (Layout, Repaint). Inside a pass, GuiEvent::current() tells which
// one is running; Engine::currentGuiPass() gives its index.
//
// The draw records of a frame are readable after the frame (drawRecords()).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/gui/DrawRecord.h"
#include "engine/gui/GuiEvent.h"
#include "engine/gui/GuiSkin.h"
#include "engine/gui/detail/LayoutTree.h"

namespace engine {

class Component;
class Engine;

class GuiModule : public EngineModule, public GuiPassDriver {
public:
    GuiModule();
    ~GuiModule() override;

    // --- GuiPassDriver ---
    int PassCount() override;
    void BeginPass(int index) override;
    void EndPass(int index) override;
    void AfterComponent(Component& component) override;

    // --- what the last finished drawing pass drew ---
    const std::vector<DrawRecord>& drawRecords() const { return m_lastRecords; }
    // The same, in the order a screen shows them: higher depths first, call
    // order within a depth.
    std::vector<DrawRecord> RecordsInDrawOrder() const;
    // The pass types of the last frame, in order.
    const std::vector<GuiEventType>& lastFramePasses() const { return m_lastPasses; }

    const GuiSkinPtr& defaultSkin() const { return m_defaultSkin; }

    // --- state used by Gui and GuiLayout ---
    // Each pass and each component start from these values; a field added
    // here is reset in StartPassState too. Whatever may change what the next
    // component would start from asks for AfterComponent, which resets it.
    struct State {
        GuiSkinPtr skin;
        Color color = Color::White();
        Color contentColor = Color::White();
        Color backgroundColor = Color::White();
        int depth = 0;
        Matrix4x4 matrix{1.f};
        std::vector<Vector2> areaOrigins;  // offsets of the open areas
    };
    bool inPass() const { return m_passIndex >= 0; }
    GuiEvent& event() { return m_event; }
    // For a change to the state; the reads within the module go straight
    // to m_state.
    State& state() {
        m_stateTouched = true;
        WantAfterComponent();
        return m_state;
    }
    GuiSkin& skin() { return m_state.skin ? *m_state.skin : *m_defaultSkin; }
    Vector2 areaOffset() const;
    // A screen point (top-left origin) in the current GUI space: through the
    // inverse matrix, relative to the innermost area.
    Vector2 ToLocal(Vector2 screen) const;
    Vector2 LocalMouse() const { return ToLocal(m_event.screenMousePosition()); }
    // A rectangle of the current GUI space on the screen.
    Rect ToScreen(const Rect& local) const;
    // The running component's layout tree, made on its first layout call
    // of the frame.
    gui_detail::LayoutTree& layout();

    // The name for the next control of the running component.
    void SetNextControlName(std::string name) {
        m_nextControlName = std::move(name);
        WantAfterComponent();
    }
    int NextControlId();
    int hotControl = 0;
    int keyboardControl = 0;
    std::string pendingFocus;
    std::string focusedName;

    void Record(DrawRecord record, const GuiStyle* style);
    // Logs once per frame that GUI calls came outside the passes.
    void WarnOutsidePass();

private:
    void StartPassState();

    GuiSkinPtr m_defaultSkin;
    std::vector<GuiEvent> m_plan;
    int m_passIndex = -1;
    GuiEvent m_event;
    State m_state;
    // Something may have changed m_state since it was last reset: most
    // components draw nothing and leave it as it was.
    bool m_stateTouched = false;
    std::string m_nextControlName;
    struct ComponentLayout {
        gui_detail::LayoutTree tree;
        std::uint64_t pass = 0;  // the last pass that used it (m_passSerial)
    };
    std::map<const Component*, ComponentLayout> m_layouts;
    // The running component's tree once it has made a layout call.
    const Component* m_layoutOwner = nullptr;
    gui_detail::LayoutTree* m_ownerLayout = nullptr;
    std::uint64_t m_passSerial = 0;
    gui_detail::LayoutTree m_looseLayout;  // calls made outside any component
    int m_controlId = 0;
    bool m_focusTaken = false;
    std::vector<DrawRecord> m_records;
    std::vector<DrawRecord> m_lastRecords;
    std::vector<GuiEventType> m_passes;
    std::vector<GuiEventType> m_lastPasses;
    std::uint64_t m_warnedFrame = 0;
    std::set<std::string> m_warnedOpen;  // this frame
    Engine* m_engine = nullptr;
};

}  // namespace engine
