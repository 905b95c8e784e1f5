#pragma once
// Files in the app's persistent data folder. Names are relative to the
// folder ("/failedRequests.txt" and "failedRequests.txt" are the same file);
// a name that would leave the folder is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder {
public:
    static std::filesystem::path Path();
    // The full path of a file in the folder, or none for a name that would leave it.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
    static bool Exists(std::string_view name);
    // Appends text and a line break, creating the file when missing.
    static bool AppendLine(std::string_view name, std::string_view line);
    // Every line, without line breaks; none when the file does not exist.
    static std::optional<std::vector<std::string>> ReadLines(std::string_view name);
    static std::optional<std::string> ReadAll(std::string_view name);
    static bool WriteAll(std::string_view name, std::string_view contents);
    static bool Delete(std::string_view name);
    // Renames within the folder, replacing the target; false when the source is missing.
    static bool Rename(std::string_view from, std::string_view to);
};

}  // namespace engine
