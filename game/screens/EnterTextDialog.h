#pragma once
// A title over a stack of text-entry fields, each with an optional heading
// (a child text named "Heading"). Field 0 is the lowest; the first heading
// labels the top field.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class EnterTextDialog : public engine::Component {
public:
    int numFields = 1;
    // The entry field's template (resource path): an input field on its root.
    std::string fieldPrefab;
    float fieldGap = 40;
    float offset = -100;
    engine::Ref<engine::Text> title;
    std::vector<engine::Ref<engine::GameObject>> inputFields;

    // Before the fields are made.
    void SetNumFields(int count) { numFields = count; }
    // -1 keeps numFields. Fields are made only once.
    void CreateFields(int count);
    void SetHeadings(const std::vector<std::string>& headings);
    // "" beyond the fields made.
    std::string GetText(int index) const;
    void SetTitle(const std::string& text);

protected:
    void Start() override;
};
