/*
 * Groups the flat list of binders by surface name while reading, then answers lookups by surface
 * first and hit second.
 */
#include "game/effects/effects_materials_container.h"

#include "engine/assets/fields.h"

namespace Orv {

void MaterialBinder::Describe(Fields& fields) {
    fields.Required("material", material);
    fields.Optional("hit", hit);
    fields.Required("id", id);
}

void EffectsMaterialsContainer::Describe(Fields& fields) {
    std::vector<MaterialBinder> binders;
    fields.Optional("defaultMaterial", m_defaultMaterial);
    fields.Optional("materialBinders", binders);
    for (const MaterialBinder& binder : binders) m_materials[binder.material].push_back(binder);
}

std::optional<int> EffectsMaterialsContainer::EffectFor(std::string_view material, HitType hit) const {
    const auto* binders = m_materials.Find(std::string(material));
    if (!binders) binders = m_materials.Find(m_defaultMaterial);
    if (!binders) return std::nullopt;
    // The default surface replaces only an unknown surface, not a known one that lacks this hit.
    // If a surface lists the same hit twice, the binder read first wins.
    const auto binder = std::ranges::find(*binders, hit, &MaterialBinder::hit);
    return binder == binders->end() ? -1 : binder->id;
}

}  // namespace Orv
