#pragma once
// The common base of scene objects and components: shared ownership by the
// engine, weak handles for everyone else.

#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the Destroy call on; the object itself stays readable until
    // the end of the frame, when the engine lets it go.
    bool IsDestroyRequested() const { return m_destroyRequested; }

protected:
    Object() = default;

private:
    friend class Engine;
    bool m_destroyRequested = false;
};

}  // namespace engine
