/*
 * Turns recorded base sizes into the font sizes of a skin. checkFontSize writes fixed bases for
 * the built-in styles and for a table of custom styles, then hands over to IncreaseSize, which
 * multiplies the bases by Global::DPI_Factor and stores the results in the skin. Both reach the
 * bases through BasesOf, which keeps one record per live skin in a shared map. The factor has to
 * be set beforehand, as a factor of 0 makes every size 0.
 */
#include "game/state/FontSizeManager.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "game/state/Global.h"

namespace {

// The sizes a skin's styles are scaled from, recorded per skin.
struct Bases {
    std::weak_ptr<engine::GuiSkin> skin;
    int box = 0, button = 0, label = 0, textArea = 0, textField = 0, toggle = 0;
    float toggleWidth = 0;
    engine::Vector2 toggleOffset{0, 0};
    std::vector<int> custom;
};

std::map<const engine::GuiSkin*, Bases>& AllBases() {
    static std::map<const engine::GuiSkin*, Bases> bases;
    return bases;
}

// The bases of a skin; the first time, the sizes it has now.
Bases& BasesOf(const engine::GuiSkinPtr& skin) {
    auto& all = AllBases();
    // The map is keyed by raw address, so a new skin could be allocated where a dead one was and
    // inherit its bases. Dropping expired records before the lookup prevents that.
    std::erase_if(all, [](const auto& entry) { return entry.second.skin.expired(); });
    auto it = all.find(skin.get());
    if (it == all.end()) {
        Bases b;
        b.skin = skin;
        b.box = skin->box.fontSize;
        b.button = skin->button.fontSize;
        b.label = skin->label.fontSize;
        b.textArea = skin->textArea.fontSize;
        b.textField = skin->textField.fontSize;
        b.toggle = skin->toggle.fontSize;
        b.toggleWidth = skin->toggle.fixedWidth;
        b.toggleOffset = skin->toggle.contentOffset;
        it = all.emplace(skin.get(), std::move(b)).first;
    }
    // Custom styles added since the last pass join with their present size.
    for (std::size_t i = it->second.custom.size(); i < skin->customStyles.size(); ++i) {
        it->second.custom.push_back(skin->customStyles[i].fontSize);
    }
    return it->second;
}

// Halves go to the even integer (22.5 gives 22).
int Scale(float size, float factor) {
    return int(std::nearbyint(size * factor));
}

}  // namespace

void FontSizeManager::checkFontSize(const engine::GuiSkinPtr& skin) {
    if (!skin) return;
    Bases& b = BasesOf(skin);
    // These replace the recorded sizes, so a built-in style's own size counts only while
    // IncreaseSize alone has run on the skin.
    b.box = 0;
    b.button = 15;
    b.label = 16;
    b.textArea = 0;
    b.textField = 16;
    b.toggle = 15;
    b.toggleWidth = 16;
    b.toggleOffset = {16, 0};
    struct Listed {
        int size;
        std::vector<int> indices;
    };
    static const Listed listed[] = {
        {14, {4, 28}},          {25, {5, 43}}, {34, {6, 37}},
        {16, {23, 33, 34, 35}}, {11, {29}},    {18, {30, 31, 32, 42}},
        {20, {38, 39, 40}},     {70, {44}},    {35, {45}},
    };
    for (const Listed& l : listed) {
        for (int index : l.indices) {
            // An index beyond the skin's custom styles is skipped; styles not in the table keep
            // the size recorded for them.
            if (std::size_t(index) < b.custom.size()) b.custom[std::size_t(index)] = l.size;
        }
    }
    IncreaseSize(skin);
    done = true;
}

void FontSizeManager::IncreaseSize(const engine::GuiSkinPtr& skin) {
    if (!skin) return;
    const Bases& b = BasesOf(skin);
    const float s = Global::DPI_Factor;
    skin->box.fontSize = Scale(float(b.box), s);
    skin->button.fontSize = Scale(float(b.button), s);
    skin->label.fontSize = Scale(float(b.label), s);
    skin->textArea.fontSize = Scale(float(b.textArea), s);
    skin->textField.fontSize = Scale(float(b.textField), s);
    skin->toggle.fontSize = Scale(float(b.toggle), s);
    skin->toggle.fixedWidth = float(Scale(b.toggleWidth, s));
    skin->toggle.contentOffset = {float(Scale(b.toggleOffset.x, s)), 0.f};
    for (std::size_t i = 0; i < skin->customStyles.size(); ++i) {
        // BasesOf has just extended custom to at least this many entries, so the index is in
        // range.
        skin->customStyles[i].fontSize = Scale(float(b.custom[i]), s);
    }
}
