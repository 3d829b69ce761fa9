/*
 * Small scene helpers that work on their own object: they log its switching, turn it, restart it
 * on a click or count frames. They share no state, and each is driven by the component's own
 * callbacks.
 */
#include "game/debug/tools/scene_aids.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/foundation/build_facts.h"
#include "game/foundation/helpers/scene_helpers.h"

namespace Orv {

void MuzzleTest::Inject(Container& services) {
    m_input = &services.Get<Input>();
}

void LogGameObjectStateChange::OnSwitchedOn() {
    Log::Error("{} enabled", MiscTools::GetFullTransformName(&Owner()));
}

void LogGameObjectStateChange::OnSwitchedOff() {
    Log::Error("{} disabled", MiscTools::GetFullTransformName(&Owner()));
}

void RotatorTransform::OnFrame() {
    constexpr float kDegreesPerSecond = 20;
    // A full turn takes 18 seconds; multiplying on the right keeps the axis the object's own.
    Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(kDegreesPerSecond * Time::Delta(), kUp));
}

void MuzzleTest::OnFrame() {
    if (!m_input->WasPressed(Key::MouseLeft)) return;
    // Off first, then on, so that the object's components go through being switched on again.
    Owner().SetActive(false);
    Owner().SetActive(true);
}

void FPSCalculator::Describe(Fields& fields) {
    fields.Optional("refreshInterval", m_refreshInterval);
}

void FPSCalculator::OnFirstFrame() {
    // In a release build the whole object is switched off, not just this component.
    if (!kIsDebugBuild) return Owner().SetActive(false);
    // The count starts again at each interval, so FrameCount in between covers only the part gone
    // by.
    m_reset.InvokeRepeating([this] { m_frameCount = 0; }, 0, m_refreshInterval);
}

}  // namespace Orv
