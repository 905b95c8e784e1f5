#pragma once
// The mood graph's screen ("MoodGraph"): one bar per questionnaire level,
// bar 0 for level 1, bar 1 for level 4, bar 2 for level 7. The chart that
// opened it sizes and colours the bars.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class MoodGraph : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> bars;
};
