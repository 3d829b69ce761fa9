/*
 * Sums the decibels of a group and its ancestors, authored and set at run time, and turns the sum
 * into a factor on the samples.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <set>

#include "engine/assets/fields.h"

namespace Engine {

void AudioMixer::Group::Describe(Fields& fields) {
    fields.Optional("parent", parent);
    fields.Optional("parameter", parameter);
    fields.Optional("decibels", decibels);
}

void AudioMixer::Describe(Fields& fields) {
    fields.Required("groups", m_groups);
    // The empty name counts as seen, so a group without a parent passes. A name is added after its
    // own check, so a group cannot name itself.
    std::set<std::string> earlier{""};
    for (const auto& [name, group] : m_groups) {
        if (!earlier.contains(group.parent)) fields.Fail("the parent of " + name + " must stand before it");
        earlier.insert(name);
    }
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    m_parameters[std::string(name)] = decibels;
}

float AudioMixer::Parameter(std::string_view name) const {
    const float* decibels = m_parameters.Find(name);
    return decibels ? *decibels : 0;
}

float AudioMixer::Gain(std::string_view name) const {
    const Group* group = m_groups.Find(name);
    // With no groups at all the sum stays 0 and the gain is 1.
    if (!group && !m_groups.empty()) group = &m_groups.begin()->second;
    float decibels = 0;
    for (; group; group = m_groups.Find(group->parent)) decibels += group->decibels + Parameter(group->parameter);
    // -6 and -14 decibels add up to -20, a factor of 0.1.
    return std::pow(10.0f, decibels / 20);
}

}  // namespace Engine
