#pragma once
// A perspective camera on a scene object. It looks along its object's +Z
// with +Y up and covers the whole screen (Screen::width() x height()).
//
// Coordinates:
//   screen    pixels, (0, 0) at the bottom-left corner, z = depth in world
//             units in front of the camera
//   viewport  0..1 across and up the screen, z = depth as above
// A point behind the camera gets a negative depth; its x and y are mirrored.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/math/Ray.h"

namespace engine {

class Camera : public Component {
public:
    // The first enabled camera, on an active object tagged "MainCamera", in
    // the order the cameras were enabled; null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return m_fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { m_near = distance; }
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { m_far = distance; }
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // A ray from the near plane through the point; its z is ignored.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_fieldOfView = 60.f;
    float m_near = 0.3f;
    float m_far = 1000.f;
};

}  // namespace engine
