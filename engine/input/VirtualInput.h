#pragma once
// Named virtual axes and buttons: on-screen sticks and touch buttons make
// them, register them under a name and set their values; game code reads
// them by name through Input (merged with the engine's axis or button of the
// same name) or through VirtualInput directly.
//
// An axis or button is held by shared pointer: the registry keeps it while it
// is registered; the maker keeps its own pointer to set it. Setting an axis
// that was unregistered (or replaced by a newer one of its name) changes
// nothing that readers see.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class VirtualAxis {
public:
    explicit VirtualAxis(std::string name, bool matchWithInputManager = true)
        : m_name(std::move(name)), m_matchWithInputManager(matchWithInputManager) {}

    const std::string& name() const { return m_name; }
    // Merged with the engine axis of the same name when read through Input.
    bool matchWithInputManager() const { return m_matchWithInputManager; }
    float GetValue() const { return m_value; }
    void Update(float value) { m_value = value; }
    // Unregisters this axis, if it is the one registered under its name.
    void Remove();

private:
    std::string m_name;
    bool m_matchWithInputManager;
    float m_value = 0;
};

class VirtualButton {
public:
    explicit VirtualButton(std::string name, bool matchWithInputManager = true)
        : m_name(std::move(name)), m_matchWithInputManager(matchWithInputManager) {}

    const std::string& name() const { return m_name; }
    bool matchWithInputManager() const { return m_matchWithInputManager; }
    void Pressed();
    void Released();
    bool GetButton() const { return m_held; }
    // Went down / up in the current frame.
    bool GetButtonDown() const;
    bool GetButtonUp() const;
    void Remove();

private:
    std::string m_name;
    bool m_matchWithInputManager;
    bool m_held = false;
    std::uint64_t m_downFrame = 0;
    std::uint64_t m_upFrame = 0;
};

using VirtualAxisPtr = std::shared_ptr<VirtualAxis>;
using VirtualButtonPtr = std::shared_ptr<VirtualButton>;

class VirtualInput {
public:
    // A second registration under a taken name is refused with an error
    // logged (unregister the old one first); returns whether it took.
    static bool RegisterVirtualAxis(const VirtualAxisPtr& axis);
    static void UnRegisterVirtualAxis(std::string_view name);
    static bool AxisExists(std::string_view name);
    static VirtualAxisPtr VirtualAxisReference(std::string_view name);
    static void SetAxis(std::string_view name, float value);

    static bool RegisterVirtualButton(const VirtualButtonPtr& button);
    static void UnRegisterVirtualButton(std::string_view name);
    static bool ButtonExists(std::string_view name);
    static VirtualButtonPtr VirtualButtonReference(std::string_view name);

    // Read through the merge with the engine's axes and buttons (see Input).
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
};

}  // namespace engine
