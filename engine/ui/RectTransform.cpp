#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* r = object->GetComponent<RectTransform>()) return r;
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::CreateElement(std::string name, RectTransform* parent) {
    GameObject* o = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    RectTransform* r = Of(o);
    // A new element sits at its anchors, as one placed by hand would.
    r->SetAnchoredPosition({0, 0});
    return r;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::size() const {
    const RectTransform* p = parentRect();
    const Vector2 parentSize = p ? p->size() : Vector2{0, 0};
    return m_sizeDelta + parentSize * (m_anchorMax - m_anchorMin);
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::ReferencePoint() const {
    const RectTransform* p = parentRect();
    if (!p) return {0, 0};
    const Rect pr = p->rect();
    const Vector2 parentSize{pr.width, pr.height};
    const Vector2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return Vector2{pr.x, pr.y} + parentSize * anchor;
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform()->localPosition();
    return Vector2{local.x, local.y} - ReferencePoint();
}

void RectTransform::SetAnchoredPositionRaw(Vector2 v) {
    const Vector3 local = transform()->localPosition();
    const Vector2 p = ReferencePoint() + v;
    transform()->SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Only this element moves; what lies below moves with it.
    SetAnchoredPositionRaw(v);
}

template <class F>
void RectTransform::KeepingLayout(F&& change) {
    // Anchored positions of this element and everything below it, top-down.
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    std::vector<const Transform*> pending{transform()};
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        if (auto* r = t->gameObject()->GetComponent<RectTransform>())
            kept.emplace_back(r, r->anchoredPosition());
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it)
            pending.push_back(*it);
    }
    change();
    for (auto& [r, position] : kept) r->SetAnchoredPositionRaw(position);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    KeepingLayout([&] { m_anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    KeepingLayout([&] { m_anchorMax = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    KeepingLayout([&] {
        m_anchorMin = min;
        m_anchorMax = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    KeepingLayout([&] { m_pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    KeepingLayout([&] { m_sizeDelta = v; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - m_sizeDelta * m_pivot;
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + m_sizeDelta * (Vector2{1, 1} - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 position = anchoredPosition() + offset * (Vector2{1, 1} - m_pivot);
    KeepingLayout([&] { m_sizeDelta -= offset; });
    SetAnchoredPositionRaw(position);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 position = anchoredPosition() + offset * m_pivot;
    KeepingLayout([&] { m_sizeDelta += offset; });
    SetAnchoredPositionRaw(position);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector2 local[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
        const Vector4 w = m * Vector4(local[i].x, local[i].y, 0, 1);
        corners[i] = {w.x, w.y, w.z};
    }
}

Rect RectTransform::ScreenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector3& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vector2 RectTransform::ScreenCenter() const {
    return ScreenRect().center();
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    const Vector4 local = transform()->worldToLocalMatrix() * Vector4(point.x, point.y, 0, 1);
    const Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
