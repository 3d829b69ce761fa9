/*
 * Drives two looks of a base: one writes a progress share into its renderers' materials, the other
 * shows its object for a set time and then calls back.
 */
#include "game/battle/bases/team_base_states.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"

namespace Orv {

void TeamBaseStateCapturing::Describe(Fields& fields) {
    fields.Optional("renderers", m_renderers);
}

void TeamBaseStateCapturing::SetProgress(float value) {
    for (const auto& renderer : m_renderers) renderer->OwnMaterial().SetFloat("_Progress", value);
}

void TeamBaseStateTransition::Describe(Fields& fields) {
    fields.Optional("time", m_time);
}

void TeamBaseStateTransition::Play(std::function<void()> callback) {
    Owner().SetActive(true);
    // A second Play drops the pending run, so the earlier callback isn't called and the time
    // starts anew.
    StopAllRoutines();
    Start(Run(std::move(callback)));
}

Routine TeamBaseStateTransition::Run(std::function<void()> callback) {
    co_await Seconds(m_time);
    Owner().SetActive(false);
    callback();
}

}  // namespace Orv
