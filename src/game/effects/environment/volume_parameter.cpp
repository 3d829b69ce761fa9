/*
 * Keeps each component's parameters as a list of pointers, through which reading, resetting and
 * blending run without knowing their types.
 */
#include "game/effects/environment/volume_parameter.h"

#include "engine/assets/fields.h"

namespace Orv {

VolumeParameterBase::VolumeParameterBase(EnvironmentComponent& owner, std::string_view name) : m_name(name) {
    owner.m_parameters.push_back(this);
}

void EnvironmentComponent::Describe(Fields& fields) {
    fields.Optional("active", active);
    for (VolumeParameterBase* parameter : m_parameters) parameter->Read(fields);
}

void EnvironmentComponent::Reset() {
    for (VolumeParameterBase* parameter : m_parameters) parameter->Reset();
}

void EnvironmentComponent::BlendTowards(const EnvironmentComponent& other, float weight) {
    // Zero weight must stop here, since parameters that cannot be interpolated would otherwise be
    // replaced whole.
    if (!other.active || weight <= 0) return;
    for (size_t i = 0; i < m_parameters.size(); ++i) m_parameters[i]->BlendTowards(*other.m_parameters[i], weight);
}

}  // namespace Orv
