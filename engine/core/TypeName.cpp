#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Only the leading scope goes; template arguments stay as they are.
    const auto templ = name.find('<');
    const auto scope = name.rfind("::", templ);
    if (scope != std::string::npos) name = name.substr(scope + 2);
    return name;
}

}  // namespace engine
