/*
 * Keeps the input state of the current frame and answers queries about it. Schedule queues
 * actions; OnFrameBegin resets the per-frame flags, applies what is due through Apply and then
 * ramps the key axes from the keys now held. Held keys, held buttons, the pointer position and
 * live touches carry over between frames, while down/up flags, typed text and events last one
 * frame. Axis and Button look up a name among the built-in settings and the registered virtual
 * controls and merge the two.
 */
#include "engine/input/InputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Utf8.h"

namespace engine {

namespace {

// Key axes ramp like a stick pushed by hand: full deflection in 1/3 s.
constexpr float kAxisSensitivity = 3.f;
constexpr float kAxisGravity = 3.f;
constexpr float kMouseAxisPerPixel = 0.1f;

// Lands exactly on the target once it is within one step, so an axis neither overshoots nor
// jitters around it.
float MoveTowards(float value, float target, float step) {
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

}  // namespace

InputModule::InputModule() {
    using K = KeyCode;
    // Each entry lists its negative keys first, then its positive ones; the current value and raw
    // value start at 0.
    m_keyAxes = {
        {"Horizontal", {K::LeftArrow, K::A}, {K::RightArrow, K::D}},
        {"Vertical", {K::DownArrow, K::S}, {K::UpArrow, K::W}},
        {"CameraX", {K::Q}, {K::E}},
    };
    // The last field is the mouse button that also triggers the entry; -1 means none.
    m_buttons = {
        {"Jump", {K::Space}, -1},
        {"Fire1", {K::LeftControl}, 0},
        {"Pause", {K::Escape}, -1},
    };
}

void InputModule::Schedule(InputAction action) {
    const std::uint64_t next = Engine::Current().clock().frameCount + 1;
    // An action for a frame that has already begun, or one left at frame 0, moves to the next
    // frame, so state does not change in the middle of a frame.
    if (action.frame < next) action.frame = next;
    m_scheduled.push_back(std::move(action));
}

void InputModule::OnFrameBegin() {
    m_keyDown.fill(false);
    m_keyUp.fill(false);
    m_mouseDown.fill(false);
    m_mouseUp.fill(false);
    m_inputString.clear();
    m_events.clear();
    // Saved before the due actions run, so mouseDelta() covers the moves applied in this frame and
    // is zero when there are none.
    m_previousMousePosition = m_mousePosition;
    // An ended touch stays listed for the rest of the frame it ended in, so readers can see the
    // Ended phase; it goes at the start of the next.
    std::erase_if(m_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }

    // Due actions, earlier frames first, each frame in scheduling order.
    const std::uint64_t frame = Engine::Current().clock().frameCount;
    // Due actions are copied out and removed from the queue before being applied, so each one
    // takes effect once.
    std::vector<InputAction> due;
    for (auto& a : m_scheduled) {
        if (a.frame <= frame) due.push_back(a);
    }
    std::erase_if(m_scheduled, [frame](const InputAction& a) { return a.frame <= frame; });
    // The sort must be stable: a press and a release scheduled for the same frame have equal keys
    // and would otherwise be free to swap.
    std::stable_sort(due.begin(), due.end(),
                     [](const InputAction& a, const InputAction& b) { return a.frame < b.frame; });
    for (const auto& a : due) Apply(a);

    // Runs after the actions, so a key pressed in this frame already moves its axis.
    UpdateAxes(Time::unscaledDeltaTime());
}

void InputModule::SetKey(KeyCode key, bool down) {
    const int i = Index(key);
    // Index 0 is KeyCode::None, which is never held; the upper bound keeps Count and larger values
    // out of the arrays.
    if (i <= 0 || i >= kKeyCodeCount) return;
    if (down) {
        // A repeated press of a held key sets no flag and queues no event. A press and release in
        // one frame leave both flags set and the key not held.
        if (!m_keyHeld[i]) {
            m_keyDown[i] = true;
            m_events.push_back({InputEvent::Type::KeyDown, 0, m_mousePosition, key, 0});
        }
        m_keyHeld[i] = true;
    } else {
        if (m_keyHeld[i]) m_keyUp[i] = true;
        m_keyHeld[i] = false;
    }
}

void InputModule::Apply(const InputAction& a) {
    using Kind = InputAction::Kind;
    switch (a.kind) {
        case Kind::KeyDown:
            SetKey(a.key, true);
            break;
        case Kind::KeyUp:
            SetKey(a.key, false);
            break;
        case Kind::MouseMove:
            m_mousePresent = true;
            m_mousePosition = a.position;
            break;
        case Kind::MouseDown:
            if (!ValidButton(a.button)) break;
            m_mousePresent = true;
            m_mousePosition = a.position;
            // The flag marks a change from up to down, whereas the event below is queued for each
            // press action, even if the button is already held.
            if (!m_mouseHeld[a.button]) m_mouseDown[a.button] = true;
            m_mouseHeld[a.button] = true;
            m_events.push_back(
                {InputEvent::Type::MouseDown, a.button, a.position, KeyCode::None, 0});
            break;
        case Kind::MouseUp:
            if (!ValidButton(a.button)) break;
            m_mousePresent = true;
            m_mousePosition = a.position;
            if (m_mouseHeld[a.button]) m_mouseUp[a.button] = true;
            m_mouseHeld[a.button] = false;
            m_events.push_back({InputEvent::Type::MouseUp, a.button, a.position, KeyCode::None, 0});
            break;
        case Kind::TouchBegin:
            // Keeps finger ids unique in m_touches, which the lookup by id relies on.
            if (FindTouch(a.fingerId)) {
                Log::Error("<Input>: finger " + std::to_string(a.fingerId) + " is already down");
                break;
            }
            m_touches.push_back({a.fingerId, a.position, {0, 0}, TouchPhase::Began});
            break;
        case Kind::TouchMove:
        case Kind::TouchEnd:
            for (Touch& t : m_touches) {
                if (t.fingerId != a.fingerId || t.phase == TouchPhase::Ended) continue;
                if (a.kind == Kind::TouchMove) {
                    // Deltas add up over the frame: moves from x = 10 to 12 and then to 15 give 5.
                    // OnFrameBegin zeroes the sum.
                    t.deltaPosition += a.position - t.position;
                    t.position = a.position;
                    // A touch that begins and moves in the same frame stays Began, so readers do
                    // not miss its start.
                    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                } else {
                    t.phase = TouchPhase::Ended;
                }
            }
            break;
        case Kind::Text:
            m_inputString += a.text;
            // Typed characters become events without a key code and leave the key flags alone; the
            // event takes a whole code point, hence the decoding.
            for (char32_t ch : utf8::Decode(a.text)) {
                m_events.push_back(
                    {InputEvent::Type::KeyDown, 0, m_mousePosition, KeyCode::None, ch});
            }
            break;
    }
}

void InputModule::UpdateAxes(float dt) {
    for (KeyAxis& axis : m_keyAxes) {
        const auto held = [this](const std::vector<KeyCode>& keys) {
            return std::any_of(keys.begin(), keys.end(), [this](KeyCode k) { return KeyHeld(k); });
        };
        // Opposite directions held together cancel to 0, and the axis then falls back as if
        // released.
        axis.raw = (held(axis.positive) ? 1.f : 0.f) - (held(axis.negative) ? 1.f : 0.f);
        if (axis.raw != 0 && axis.value * axis.raw < 0) axis.value = 0;  // reversal snaps
        const float rate = axis.raw != 0 ? kAxisSensitivity : kAxisGravity;
        // With dt = 0.1 the step is 0.3. An axis at 0.5 whose opposite key is now held alone snaps
        // to 0 and reaches -0.3 in this same update; with no key held it would fall to 0.2.
        axis.value = MoveTowards(axis.value, axis.raw, rate * dt);
    }
}

// Mouse buttons count as keys here; touches and virtual buttons do not.
bool InputModule::AnyKeyHeld() const {
    return std::any_of(m_keyHeld.begin(), m_keyHeld.end(), [](bool b) { return b; }) ||
           std::any_of(m_mouseHeld.begin(), m_mouseHeld.end(), [](bool b) { return b; });
}

bool InputModule::AnyKeyDown() const {
    return std::any_of(m_keyDown.begin(), m_keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(m_mouseDown.begin(), m_mouseDown.end(), [](bool b) { return b; });
}

// The pointer leads into m_touches, so use it at once: a new touch or the next frame's cleanup can
// invalidate it.
const Touch* InputModule::FindTouch(int fingerId) const {
    for (const Touch& t : m_touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

const InputModule::KeyAxis* InputModule::FindKeyAxis(std::string_view name) const {
    for (const KeyAxis& a : m_keyAxes) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

const InputModule::ButtonSetting* InputModule::FindButton(std::string_view name) const {
    for (const ButtonSetting& b : m_buttons) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

// Names are often polled each frame, so the set limits the log to one line per kind and name;
// insert() reports whether the pair is new.
void InputModule::WarnUnknown(std::string_view what, std::string_view name) {
    if (m_warned.insert(std::string(what) + ":" + std::string(name)).second) {
        Log::Error("<Input>: no " + std::string(what) + " named '" + std::string(name) + "'");
    }
}

float InputModule::Axis(std::string_view name) {
    return AxisValue(name, false);
}
float InputModule::AxisRaw(std::string_view name) {
    return AxisValue(name, true);
}

// `raw` matters for key axes alone: mouse axes and virtual axes give the same value either way.
// Mouse axes are not limited to -1..1; a move of 20 pixels reads as 2.
float InputModule::AxisValue(std::string_view name, bool raw) {
    std::optional<float> engineValue;
    if (const KeyAxis* a = FindKeyAxis(name)) {
        engineValue = raw ? a->raw : a->value;
    } else if (name == "Mouse X") {
        engineValue = mouseDelta().x * kMouseAxisPerPixel;
    } else if (name == "Mouse Y") {
        engineValue = mouseDelta().y * kMouseAxisPerPixel;
    }
    auto it = m_virtualAxes.find(name);
    const bool hasVirtual = it != m_virtualAxes.end();
    if (!engineValue && !hasVirtual) {
        WarnUnknown("axis", name);
        return 0;
    }
    if (!hasVirtual) return *engineValue;
    const float v = it->second->GetValue();
    if (!engineValue) return v;
    // When both exist, a virtual axis that opted out of merging is hidden by the engine's. With no
    // engine axis of that name, the option is not consulted.
    if (!it->second->matchWithInputManager()) return *engineValue;
    // The larger deflection wins with its sign kept: 0.3 from the keys and -0.8 from a stick give
    // -0.8. A tie goes to the engine value.
    return std::fabs(v) > std::fabs(*engineValue) ? v : *engineValue;
}

bool InputModule::Button(std::string_view name, int which) {
    const ButtonSetting* b = FindButton(name);
    auto it = m_virtualButtons.find(name);
    const bool hasVirtual = it != m_virtualButtons.end();
    if (!b && !hasVirtual) {
        WarnUnknown("button", name);
        return false;
    }
    bool result = false;
    if (b) {
        // Sources are combined with OR, so a second key of the same button reports its own down or
        // up even while the first stays held.
        for (KeyCode k : b->keys) {
            result |= which == 0 ? KeyHeld(k) : which == 1 ? KeyDown(k) : KeyUp(k);
        }
        if (b->mouseButton >= 0) {
            const int m = b->mouseButton;
            result |= which == 0 ? MouseHeld(m) : which == 1 ? MouseDown(m) : MouseUp(m);
        }
    }
    if (hasVirtual && (!b || it->second->matchWithInputManager())) {
        const VirtualButton& v = *it->second;
        result |= which == 0 ? v.GetButton() : which == 1 ? v.GetButtonDown() : v.GetButtonUp();
    }
    return result;
}

}  // namespace engine
