/*
 * Applies a skin to one model and decides whether it is drawn and whether its bones are posed.
 * Both switches are set in OnEnabledChanged, which runs at initialization, after a new skin and
 * when visibility changes.
 */
#include "game/soldiers/animation/soldier_model.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/soldiers/assets/skin_builder.h"

namespace Orv {

void SoldierModel::Describe(Fields& fields) {
    fields.Required("weaponRoot", m_weaponRoot);
    fields.Required("skinBuilder", m_skinBuilder);
    fields.Optional("posesWhileHidden", m_posesWhileHidden);
}

void SoldierModel::ApplySkin(const SkinnedMeshRenderer& skin) {
    m_skinBuilder->Skin(skin);
    OnEnabledChanged();
}

void SoldierModel::SetIsEnabled(bool isDrawn) {
    if (std::exchange(m_isDrawn, isDrawn) != isDrawn) OnEnabledChanged();
}

void SoldierModel::OnEnabledChanged() {
    m_skinBuilder->Renderer().SetEnabled(m_isDrawn);
    // Being hidden does not stop the posing by itself: that takes m_posesWhileHidden to be false
    // too.
    if (auto* animator = GetComponent<Animator>()) animator->SetPosesBones(m_isDrawn || m_posesWhileHidden);
}

std::vector<std::shared_ptr<Material>> SoldierModel::GetMaterials(const std::function<bool(const Material&)>& filter) const {
    // The list is a copy, so filtering leaves the renderer's own list whole, but the pointers
    // still lead to the materials in use.
    auto materials = m_skinBuilder->Renderer().materials;
    if (filter) std::erase_if(materials, [&](const auto& material) { return !filter(*material); });
    return materials;
}

}  // namespace Orv
