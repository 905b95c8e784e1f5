#pragma once
// Component classes by name, so that code can add a component given only its
// class name. Register with ENGINE_REGISTER_COMPONENT(ClassName) in the .cpp.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeName.h"

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    static void Register(std::string name, Factory factory);
    static std::shared_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

    template <class T>
    struct Registrar {
        Registrar() {
            Register(TypeName<T>(), [] { return std::make_shared<T>(); });
        }
    };
};

}  // namespace engine

#define ENGINE_REGISTER_COMPONENT(T) \
    static const ::engine::ComponentRegistry::Registrar<T> s_registerComponent_##T {}
