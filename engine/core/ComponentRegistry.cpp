/*
 * Keeps one process-wide table from class name to factory: static registrars fill it, and Create
 * looks a name up, giving null for an unknown one.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Component.h"

namespace engine {

namespace {
// Built on first use, so registrars in different source files may run in whatever order static
// initialization picks.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void ComponentRegistry::Register(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return Factories().count(name) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, f] : Factories()) names.push_back(name);
    return names;
}

}  // namespace engine
