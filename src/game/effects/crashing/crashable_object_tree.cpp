/*
 * Plays a tree's crash as a chain of timed turns: a fall, a short rebound and a second drop.
 * CrashItself frees the stump, schedules the hiding of the trunk and starts Fall, which awaits
 * Rotate three times.
 */
#include "game/effects/crashing/crashable_object_tree.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

constexpr float kTrunkHidingDuration = 5;  ///< Seconds.
constexpr float kReboundTime = 0.1f;       ///< Seconds.

}  // namespace

void CrashableObjectTree::Describe(Fields& fields) {
    CrashableObjectBase::Describe(fields);
    fields.Optional("stump", m_stump);
    fields.Optional("fallStartTime", m_fallStartTime);
    fields.Optional("angleMax", m_angleMax);
    fields.Optional("accelerate", m_accelerate);
}

void CrashableObjectTree::OnCreated() {
    CrashableObjectBase::OnCreated();
    if (m_stump) m_stumpRenderer = m_stump->GetComponentInChildren<MeshRenderer>();
    m_renderers = Owner().GetComponentsInChildren<MeshRenderer>();
    // With the stump's renderer taken out, ShowTrunk hides the trunk and leaves the stump in view.
    std::erase(m_renderers, m_stumpRenderer);
}

void CrashableObjectTree::CrashItself(Collider* cause) {
    // The stump is detached before the fall, or it would turn with the tree if it hangs below it.
    if (m_stump) m_beforeCrash = Mount::Release(*m_stump, Owner());
    if (m_stumpRenderer) m_stumpRenderer->SetEnabled(true);
    // A timer from an earlier crash may still be pending and would cut the new five seconds short.
    m_trunkHiding.Stop();
    m_trunkHiding = After(*this, kTrunkHidingDuration, [this] { ShowTrunk(false); });
    // A shot has no cause, so the impact is the tree's own position, and Fall then picks a random
    // direction.
    Start(Fall((cause ? cause->Owner() : Owner()).Position()));
    PlaySoundAndEffect();
}

void CrashableObjectTree::RestoreItself() {
    if (m_stumpRenderer) m_stumpRenderer->SetEnabled(false);
    if (m_stump) m_beforeCrash.PutBack(*m_stump);
    ShowTrunk(true);
    SetPassable(false);
}

Routine CrashableObjectTree::Fall(Vec3 impact) {
    Vec3 direction = Owner().Position() - impact;
    // A vector this close to zero has no usable direction to normalize.
    if (SqrLength(direction) < 1e-10f) direction = Random::Logic().InsideUnitSphere();
    SetPassable(true);
    // The axis lies a quarter turn from the direction: for an unturned tree pushed along z it is
    // x, which tips the top towards z.
    const Vec3 axis = Euler(0, 90, 0) * Normalized(direction);
    co_await Rotate(m_angleMax, axis, m_fallStartTime, m_accelerate);
    const float rebound = Random::Logic().Range(7.f, 13.f);
    // The negated rate makes the time left grow, so the rebound slows down and ends on reaching
    // its angle.
    co_await Rotate(rebound, -axis, kReboundTime, -m_accelerate);
    co_await Rotate(rebound, axis, m_fallStartTime / 3, m_accelerate);
}

Routine CrashableObjectTree::Rotate(float angle, Vec3 axis, float time, float accelerate) {
    const Quat start = Owner().Rotation();
    for (float turned = 0; turned < angle; turned = Angle(start, Owner().Rotation())) {
        time -= Time::Delta() * accelerate;
        // For 90 degrees in 5 s at rate 2, a first frame of 0.02 s leaves 4.96 and turns about
        // 0.36 degrees; with 1 left, the step is 1.8. Once the time is spent, the remainder is
        // turned in one step, which also avoids dividing by zero.
        const float step = time > 0 ? Time::Delta() * angle / time : angle - turned;
        Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(step, axis));
        if (time <= 0) co_return;
        co_await NextFrame();
    }
}

void CrashableObjectTree::ShowTrunk(bool isOn) {
    for (const auto& renderer : m_renderers) {
        if (renderer) renderer->SetEnabled(isOn);
    }
}

void CrashableObjectTree::SetPassable(bool isPassable) {
    for (const auto& collider : Owner().GetComponentsInChildren<Collider>()) collider->SetIsTrigger(isPassable);
}

}  // namespace Orv
