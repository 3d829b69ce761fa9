/*
 * Looks up makers by class name and lineages by type. The header's templates fill the two tables,
 * and a class may be in one without being in the other.
 */
#include "engine/assets/class_registry.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void ClassRegistry::Add(std::string name, Maker maker) {
    // Registering the same pair again changes nothing; a different maker for a taken name throws,
    // and the first stays.
    const auto [entry, isNew] = m_makers.emplace(std::move(name), maker);
    if (!isNew && entry->second != maker) throw std::logic_error("Two classes are registered as " + entry->first);
}

std::optional<std::type_index> ClassRegistry::BaseClassOf(std::type_index type) const {
    const auto lineage = m_lineages.find(type);
    return lineage == m_lineages.end() ? std::nullopt : std::optional(lineage->second.base);
}

std::vector<std::type_index> ClassRegistry::InterfacesOf(std::type_index type) const {
    std::vector<std::type_index> interfaces;
    // Climbs from base to base and ends at the first class that has declared no lineage.
    for (auto lineage = m_lineages.find(type); lineage != m_lineages.end(); lineage = m_lineages.find(lineage->second.base)) {
        for (const std::type_index contract : lineage->second.interfaces) {
            if (std::ranges::find(interfaces, contract) == interfaces.end()) interfaces.push_back(contract);
        }
    }
    return interfaces;
}

std::unique_ptr<Object> ClassRegistry::Create(const std::string& name) const {
    const auto entry = m_makers.find(name);
    return entry == m_makers.end() ? nullptr : entry->second();
}

}  // namespace Engine
