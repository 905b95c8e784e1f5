/*
 * Reads text files below a content folder and builds object trees from templates registered by
 * path. Both Instantiate forms go through Build, which creates the root, lets the registered
 * builder fill it and then applies a pose if one was given. The template table is shared by the
 * whole process and outlives any single engine.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#ifndef ENGINE_CONTENT_DIR
#define ENGINE_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

std::map<std::string, TemplateBuilder, std::less<>>& Templates() {
    // Created on first use, so templates can be registered during static initialization, whatever
    // order the source files are initialized in.
    static std::map<std::string, TemplateBuilder, std::less<>> templates;
    return templates;
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        // Only a whole segment counts: a/../b is refused, while a..b passes. Both slash kinds
        // split segments, on every platform.
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsSafeRelativePath(path)) return std::nullopt;
    std::filesystem::path root = Engine::HasCurrent() ? Engine::Current().config().contentFolder
                                                      : std::filesystem::path{};
    // With no current engine, or no folder configured, the compiled-in folder is used.
    if (root.empty()) root = ENGINE_CONTENT_DIR;
    const std::filesystem::path base = root / "resources" / std::filesystem::path(std::string(path));
    // The exact name is tried first, then each extension in this order, so with both a.xml and
    // a.txt present, the path a reads a.xml. Folders are passed over.
    for (const char* ext : {"", ".xml", ".txt", ".json"}) {
        std::filesystem::path candidate = base;
        candidate += ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        std::ifstream in(candidate, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    return std::nullopt;
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    Templates()[std::move(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) { return Templates().count(path) > 0; }

void Resources::UnregisterTemplate(std::string_view path) {
    auto it = Templates().find(path);
    if (it != Templates().end()) Templates().erase(it);
}

namespace {

GameObject* Build(std::string_view path, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Error("<Resources>: no template at '" + std::string(path) + "'");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    GameObject* root = nullptr;
    {
        Engine::BuildScope build(engine);
        root = engine.CreateObject(LastSegment(path) + "(Clone)", parent);
        try {
            it->second(*root);
        } catch (const std::exception& e) {
            // The failure ends here: the caller still receives the root, holding whatever the
            // builder had added before it threw.
            Log::Exception("<Resources>: template '" + std::string(path) + "' failed: " + e.what());
        }
        // Set after the builder has run, so a given pose replaces the template's own, and inside
        // the build scope, so it is in place before the scope closes.
        if (position) root->transform()->SetPosition(*position);
        if (rotation) root->transform()->SetRotation(*rotation);
    }
    return root;
}

}  // namespace

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    return Build(path, parent, nullptr, nullptr);
}

GameObject* Resources::Instantiate(std::string_view path, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent) {
    return Build(path, parent, &position, &rotation);
}

}  // namespace engine
