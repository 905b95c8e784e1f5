#pragma once
// The rectangle of a UI element, relative to its parent's rectangle:
// anchors (fractions of the parent's rectangle), pivot (a fraction of its
// own), the pivot's offset from the anchors' reference point (anchored
// position) and the size beyond the anchors' span (size delta). Position,
// rotation and scale are the object's Transform: in a screen-space canvas an
// element's world x and y are screen pixels (origin bottom-left).
//
// The anchored position is read from and written to the Transform's local
// position; setters that change a rectangle's size or pivot keep the
// anchored positions of everything below it, as a layout would.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

class RectTransform : public Component {
public:
    // The rect transform of an object, added with the defaults when missing.
    static RectTransform* Of(GameObject* object);
    // A new active UI object under `parent` (none: a root object).
    static RectTransform* CreateElement(std::string name, RectTransform* parent = nullptr);

    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in its own space: x, y is its lower-left corner relative
    // to the pivot.
    Rect rect() const;
    Vector2 size() const;
    // World corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The smallest screen rectangle holding the element (bottom-left origin).
    Rect ScreenRect() const;
    Vector2 ScreenCenter() const;
    bool ContainsScreenPoint(Vector2 point) const;

    RectTransform* parentRect() const;

private:
    Vector2 ReferencePoint() const;  // in the parent's space
    void SetAnchoredPositionRaw(Vector2 v);
    template <class F>
    void KeepingLayout(F&& change);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100, 100};
};

}  // namespace engine
