#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The content's rectangle in the viewport's own space.
Rect ContentIn(const RectTransform& viewport, const RectTransform& content) {
    Vector3 corners[4];
    content.GetWorldCorners(corners);
    const Matrix4x4 toViewport = viewport.transform()->worldToLocalMatrix();
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector4 p = toViewport * Vector4(corners[i], 1);
        if (i == 0 || p.x < minX) minX = p.x;
        if (i == 0 || p.x > maxX) maxX = p.x;
        if (i == 0 || p.y < minY) minY = p.y;
        if (i == 0 || p.y > maxY) maxY = p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* content = m_content.Get();
    if (!content) return 1;
    const Rect view = viewport()->rect();
    const Rect c = ContentIn(*viewport(), *content);
    const float hidden = c.height - view.height;
    if (hidden <= 0) return 1;
    return std::clamp((view.yMin() - c.yMin()) / hidden, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    const Rect view = viewport()->rect();
    const Rect c = ContentIn(*viewport(), *content);
    const float hidden = c.height - view.height;
    if (hidden <= 0) return;
    // 1: the content's top at the viewport's top; 0: bottoms aligned.
    const float wantedMin = view.yMin() - std::clamp(position, 0.f, 1.f) * hidden;
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2{0, wantedMin - c.yMin()});
}

float ScrollRect::horizontalNormalizedPosition() const {
    RectTransform* content = m_content.Get();
    if (!content) return 0;
    const Rect view = viewport()->rect();
    const Rect c = ContentIn(*viewport(), *content);
    const float hidden = c.width - view.width;
    if (hidden <= 0) return 0;
    return std::clamp((view.xMin() - c.xMin()) / hidden, 0.f, 1.f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    const Rect view = viewport()->rect();
    const Rect c = ContentIn(*viewport(), *content);
    const float hidden = c.width - view.width;
    if (hidden <= 0) return;
    const float wantedMin = view.xMin() - std::clamp(position, 0.f, 1.f) * hidden;
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2{wantedMin - c.xMin(), 0});
}

}  // namespace engine
