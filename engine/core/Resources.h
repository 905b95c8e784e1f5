#pragma once
// Resources by path: text files under the content folder's "resources"
// directory (a path names a file with or without its extension), and screen
// templates registered by path ("UI/Goodbye", "DynamicUI/DialogManagerCanvas")
// that are instantiated as new objects named template name + "(Clone)".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Types.h"

namespace engine {

class GameObject;
class Transform;

// Fills a template's root object: adds components and children and sets
// their fields. Runs inside a build, so Awake sees the fields.
using TemplateBuilder = std::function<void(GameObject& root)>;

class Resources {
public:
    // The text of a resource, or none when it does not exist. Paths are
    // relative; a path that climbs out of the resources folder reads as none.
    static std::optional<std::string> LoadText(std::string_view path);

    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    static void UnregisterTemplate(std::string_view path);

    // A new instance under `parent` (its local pose is the template's), or
    // null with an error logged when no such template exists.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
};

}  // namespace engine
