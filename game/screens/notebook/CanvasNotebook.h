#pragma once
// The component of the notebook page templates ("L1Notebook".."L7Notebook"):
// the page's display texts, entry fields and pictures, numbered from 0. The
// level-end pages fill them from the exercises; the saved pages show them
// read-only from the notebook blocks.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class CanvasNotebook : public engine::Component {
public:
    // Set in the template.
    std::vector<engine::Ref<engine::Text>> ChangeableText;
    std::vector<engine::Ref<engine::InputField>> fields;
    std::vector<engine::Ref<engine::Image>> images;

    // An index beyond the page's texts, fields or images is ignored ("" read).
    void SetChangeText(const std::string& text, int index);
    std::string GetEnterText(int index) const;
    void SetInputField(const std::string& text, int index);
    // Every input field below the page's root becomes read-only.
    void DisableInputFields();
    // The picture's lower-left 256 x 256 pixels, pivot at their centre.
    void SetImage(const engine::TexturePtr& picture, int index);

    // The entries one per line; an empty entry is an empty line.
    static std::string ArrayToStringList(const std::vector<std::string>& entries);
};
