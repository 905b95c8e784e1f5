#pragma once
// A scroll view: a content rectangle larger than its viewport, scrolled by
// normalised positions (vertical: 1 shows the content's top, 0 its bottom;
// horizontal: 0 its left edge, 1 its right edge). Content that fits reads 1
// vertically and 0 horizontally.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
public:
    RectTransform* content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    // The visible window; its own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);

private:
    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
};

}  // namespace engine
