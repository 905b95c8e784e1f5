#pragma once
// Statics are one set per process: the blackboard's fields, a client's
// settings, the hooks a later subsystem fills. A test starts from a fresh
// process state by putting them all back with one call, so each class says
// next to its statics how they reset, in its .cpp:
//
//     ENGINE_STATICS_RESET(CapturedDataInput) {
//         CapturedDataInput::settings = {};
//         CapturedDataInput::lastNotebookRead = CapturedDataInput::NotebookRead::NotRun;
//     }
//
// and a test fixture calls engine::Statics::ResetAll() (the engine test
// fixture does, before every test).
//
// A StaticLink is a static call into a class of a later subsystem (a static
// of that class, a notification it wants): its owner provides the call when
// it registers, a test may replace it, and a reset puts back what the owner
// provided (nothing, while the owner is not built: an empty link does
// nothing and returns the value of an empty result).

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Statics {
public:
    // Adds a reset; ResetAll runs them in the order they were added.
    static void OnReset(std::function<void()> reset);
    static void ResetAll();
};

// Adds a reset from a static initialiser; see ENGINE_STATICS_RESET.
struct StaticsRegistrar {
    explicit StaticsRegistrar(void (*reset)()) { Statics::OnReset(reset); }
};

template <class Signature>
class StaticLink;

template <class R, class... Args>
class StaticLink<R(Args...)> {
public:
    using Call = std::function<R(Args...)>;

    StaticLink() {
        Statics::OnReset([this] { m_call = m_provided; });
    }
    StaticLink(const StaticLink&) = delete;
    StaticLink& operator=(const StaticLink&) = delete;

    // The owner's call, kept across resets.
    void Provide(Call call) {
        m_provided = call;
        m_call = std::move(call);
    }
    // Replaces the call until the next reset (tests, or null for "none").
    StaticLink& operator=(Call call) {
        m_call = std::move(call);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(m_call); }
    R operator()(Args... args) const {
        if (!m_call) return R();
        return m_call(std::forward<Args>(args)...);
    }

private:
    Call m_provided;
    Call m_call;
};

}  // namespace engine

// ENGINE_STATICS_RESET(Owner) { ...statements... } defines the reset of the
// statics of Owner and adds it to Statics::ResetAll. Once per class, in its .cpp.
#define ENGINE_STATICS_RESET(Owner)                                                          \
    static void ResetStaticsOf_##Owner();                                                    \
    static const ::engine::StaticsRegistrar s_staticsReset_##Owner{&ResetStaticsOf_##Owner}; \
    static void ResetStaticsOf_##Owner()
