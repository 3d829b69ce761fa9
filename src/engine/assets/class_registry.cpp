#include "engine/assets/class_registry.h"

#include <stdexcept>

namespace Engine {

void ClassRegistry::Add(std::string name, Maker maker) {
    const auto [entry, isNew] = m_makers.emplace(std::move(name), maker);
    if (!isNew && entry->second != maker) throw std::logic_error("Two classes are registered as " + entry->first);
}

std::unique_ptr<Object> ClassRegistry::Create(const std::string& name) const {
    const auto entry = m_makers.find(name);
    return entry == m_makers.end() ? nullptr : entry->second();
}

}  // namespace Engine
