#pragma once
// The plain class name of a type ("PlayerMovement", namespaces dropped).

#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledClassName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledClassName(typeid(T));
    return name;
}

}  // namespace engine
