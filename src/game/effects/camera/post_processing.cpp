/*
 * Decides whether post-processing effects may run, from the platform and the player's quality
 * option, and adds control of a depth of field material for the zoomed view.
 */
#include "game/effects/camera/post_processing.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/material.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"

namespace Orv {

void QualityLevelSettings::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("minQualityLevel", minQualityLevel);
}

void PostProcessingQualityChanger::Describe(Fields& fields) {
    fields.Optional("anyPlatform", m_anyPlatform);
    fields.Optional("pcOnly", m_pcOnly);
}

void PostProcessingQualityChanger::Inject(Container& services) {
    m_options = &services.Get<IOptions>();
    m_input = &services.Get<IInput>();
}

void PostProcessingQualityChanger::SetEffectsEnabled(bool flag) {
    // The desktop list is consulted only off mobile and only if the general list does not already
    // allow the effects. The result is stored, so a later change of the option has no effect until
    // this is called again.
    m_hasActive = flag && (Allows(m_anyPlatform) || (!m_input->IsMobile() && Allows(m_pcOnly)));
}

// One level within the player's setting is enough: with minimums of 1 and 3 and a setting of 2,
// the first one allows it. An empty list allows nothing.
bool PostProcessingQualityChanger::Allows(const std::vector<QualityLevelSettings>& levels) const {
    return std::ranges::any_of(levels, [this](const QualityLevelSettings& level) {
        return static_cast<int>(level.minQualityLevel) <= m_options->PostProc();
    });
}

void PostProcessingZoom::Describe(Fields& fields) {
    PostProcessingQualityChanger::Describe(fields);
    fields.Optional("dof", m_dof);
}

void PostProcessingZoom::SetWeight(float weight) {
    if (std::exchange(m_isZoomed, weight > 0) != m_isZoomed) SetEffectsEnabled(m_isZoomed);
}

void PostProcessingZoom::SetDofEnabled(bool isEnabled) {
    // The material is optional, so without one this call and SetDistance do nothing.
    if (m_dof) m_dof->SetKeyword("DEPTH_OF_FIELD", isEnabled);
}

void PostProcessingZoom::SetDistance(float distance) {
    if (m_dof) m_dof->SetFloat("_FocusDistance", distance);
}

}  // namespace Orv
