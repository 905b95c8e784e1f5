#include "engine/core/Lookup.h"

namespace engine::detail {

void LogMissing(std::string_view tag, std::string_view objectName, std::string_view className,
                bool objectFound) {
    std::string line = "<" + std::string(tag) + ">: ";
    if (objectFound)
        line += "no " + std::string(className) + " on \"" + std::string(objectName) + "\"";
    else
        line += "no object \"" + std::string(objectName) + "\" (for its " + std::string(className) +
                ")";
    Log::Error(line);
}

}  // namespace engine::detail
