#pragma once
// How the word-list exercises open the shared list screen: called every
// frame with the screen they hold, it builds the screen once.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class CommonListCode {
public:
    CommonListCode() = delete;

    // A word in, its description out.
    using GetDescriptionDelegate = std::function<std::string(std::string_view keyword)>;

    // `menu` unchanged when there is one; otherwise a new "ListScreen" with
    // the words, the title and one description per word, or null when the
    // template cannot be made (the caller tries again next frame).
    static engine::GameObject* LoadMenu(engine::GameObject* menu, const std::string& title,
                                        const std::vector<std::string>& keywords,
                                        const GetDescriptionDelegate& describe);
};
