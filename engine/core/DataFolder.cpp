/*
 * Turns names relative to the data folder into full paths and does plain file work on them. Each
 * operation that takes a name sends it through Resolve first, and a refused name ends as false or
 * none, like a failed file operation. The folder comes from the current engine's config at each
 * call, so an engine has to be running.
 */
#include "engine/core/DataFolder.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"

namespace engine {

std::filesystem::path DataFolder::Path() { return Engine::Current().config().dataFolder; }

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view name) {
    while (!name.empty() && (name.front() == '/' || name.front() == '\\')) name.remove_prefix(1);
    if (name.empty()) return std::nullopt;
    const std::filesystem::path relative{std::string(name)};
    // Checked part by part: "a..b" passes, while "a/../b" is refused although it would end inside
    // the folder.
    for (const auto& part : relative) {
        // Joining a path that has its own root could replace the folder instead of extending it.
        if (part == ".." || part.has_root_name() || part.has_root_directory()) return std::nullopt;
    }
    return Path() / relative;
}

bool DataFolder::Exists(std::string_view name) {
    auto path = Resolve(name);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

bool DataFolder::AppendLine(std::string_view name, std::string_view line) {
    auto path = Resolve(name);
    if (!path) return false;
    std::error_code ec;
    // A failure here is not reported on its own; it shows when the open below fails.
    std::filesystem::create_directories(path->parent_path(), ec);
    std::ofstream out(*path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << line << '\n';
    // Flushing pushes the text out now, so the returned state covers the write itself.
    out.flush();
    return static_cast<bool>(out);
}

std::optional<std::string> DataFolder::ReadAll(std::string_view name) {
    auto path = Resolve(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    // An empty file puts buffer in a failed state, yet str() still gives "", which keeps it
    // distinct from a missing file.
    buffer << in.rdbuf();
    return buffer.str();
}

std::optional<std::vector<std::string>> DataFolder::ReadLines(std::string_view name) {
    auto text = ReadAll(name);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        // The file is read in binary, so "a\r\n" arrives as "a\r" and is cut to "a".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool DataFolder::WriteAll(std::string_view name, std::string_view contents) {
    auto path = Resolve(name);
    return path && WriteFileAtomically(*path, contents);
}

bool DataFolder::Delete(std::string_view name) {
    auto path = Resolve(name);
    std::error_code ec;
    return path && std::filesystem::remove(*path, ec);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) {
    auto a = Resolve(from);
    auto b = Resolve(to);
    if (!a || !b) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*a, ec)) return false;
    std::filesystem::rename(*a, *b, ec);
    return !ec;
}

}  // namespace engine
