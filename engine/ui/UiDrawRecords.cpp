#include "engine/ui/UiDrawRecords.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void Collect(GameObject& object, std::vector<UiDrawRecord>& out) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        const float alpha = graphic->VisibleAlpha();
        if (alpha <= 0) continue;
        UiDrawRecord record;
        record.object = object.name();
        if (RectTransform* rt = graphic->rectTransform()) record.rect = rt->ScreenRect();
        record.color = graphic->color();
        record.color.a = alpha;
        if (auto* text = dynamic_cast<Text*>(graphic)) {
            record.kind = UiDrawRecord::Kind::Text;
            record.text = text->text();
            record.fontSize = text->fontSize();
        } else {
            record.kind = UiDrawRecord::Kind::Image;
            if (auto* image = dynamic_cast<Image*>(graphic);
                image && image->sprite() && image->sprite()->texture()) {
                record.texture = image->sprite()->texture()->name();
            }
        }
        out.push_back(std::move(record));
    }
    for (Transform* child : object.transform()->children()) Collect(*child->gameObject(), out);
}

}  // namespace

std::vector<UiDrawRecord> UiDrawRecords() {
    std::vector<Canvas*> roots;
    for (GameObject* object : Engine::Current().AllObjects()) {
        if (!object->activeInHierarchy()) continue;
        auto* canvas = object->GetComponent<Canvas>();
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    std::vector<UiDrawRecord> out;
    for (Canvas* canvas : roots) Collect(*canvas->gameObject(), out);
    return out;
}

const UiDrawRecord* FindUiText(const std::vector<UiDrawRecord>& records,
                               const std::string& fragment) {
    for (const auto& r : records) {
        if (r.kind == UiDrawRecord::Kind::Text && r.text.find(fragment) != std::string::npos)
            return &r;
    }
    return nullptr;
}

}  // namespace engine
