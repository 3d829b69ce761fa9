/*
 * Hands the image a changed copy of its material that carries the shine's position, mask and
 * colour, so that the base material stays untouched. The copy is kept between calls and dropped on
 * switching off.
 */
#include "game/ui_framework/animation/shine_line_controller.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Orv {

void ShineLineController::Describe(Fields& fields) {
    fields.Optional("shinePosition", shinePosition);
    fields.Optional("shineColor", shineColor);
    fields.Optional("shineMaskTexture", shineMaskTexture);
    fields.Optional("shineMaskProperty", m_maskProperty);
    fields.Optional("shineColorProperty", m_colorProperty);
    fields.Optional("positionProperty", m_positionProperty);
}

std::shared_ptr<Material> ShineLineController::GetModifiedMaterial(std::shared_ptr<Material> base) {
    if (!IsSwitchedOn()) return base;
    // One copy is reused but refilled from the base on each call, so that changes in the base come
    // through.
    if (!m_copy) m_copy = std::make_shared<Material>();
    *m_copy = *base;
    m_copy->SetAssetName(fmt::format("Modified ({})", base->AssetName()));
    // A material that lacks one of these properties simply goes without that setting.
    if (m_copy->HasProperty(m_positionProperty)) m_copy->SetFloat(m_positionProperty, shinePosition);
    if (m_copy->HasProperty(m_maskProperty)) m_copy->SetTexture(m_maskProperty, shineMaskTexture);
    if (m_copy->HasProperty(m_colorProperty)) m_copy->SetColor(m_colorProperty, shineColor);
    return m_copy;
}

}  // namespace Orv
