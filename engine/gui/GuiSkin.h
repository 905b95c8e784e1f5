#pragma once
// A skin: the six standard styles and a list of custom styles, found by
// index (customStyles[i]) or by name. Names compare without regard to case
// ("Label" finds the label style). Skins are content, shared by the screens
// that use them; changes made through one screen are seen by all.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiStyle.h"

namespace engine {

class GuiSkin {
public:
    explicit GuiSkin(std::string name = "GameSkin");
    static std::shared_ptr<GuiSkin> Create(std::string name = "GameSkin") {
        return std::make_shared<GuiSkin>(std::move(name));
    }

    std::string name;
    GuiStyle box{"box"};
    GuiStyle button{"button"};
    GuiStyle label{"label"};
    GuiStyle textArea{"textarea"};
    GuiStyle textField{"textfield"};
    GuiStyle toggle{"toggle"};
    std::vector<GuiStyle> customStyles;

    // Appends a custom style and returns its index.
    int AddCustomStyle(GuiStyle style);
    // The style of that name; null when the skin has none.
    GuiStyle* FindStyle(std::string_view styleName);
    // The style of that name; when missing, a warning (once per name) and a
    // plain style named "none", so drawing goes on.
    GuiStyle& GetStyle(std::string_view styleName);

private:
    GuiStyle m_none{"none"};
    std::set<std::string, std::less<>> m_warned;
};

using GuiSkinPtr = std::shared_ptr<GuiSkin>;

}  // namespace engine
