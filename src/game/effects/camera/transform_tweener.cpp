/*
 * Jitters an object's local position with a reach that shrinks every frame, then puts it back at
 * rest.
 */
#include "game/effects/camera/transform_tweener.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

Routine Shake(Handle<SceneObject> target, float force, float seconds) {
    const Vec3 rest = target->LocalPosition();
    while (target && seconds > 0) {
        seconds = std::max(seconds - Time::Delta(), 0.f);
        // The reach is force times seconds left: 0.3 with 0.08 s left gives at most 0.024.
        target->SetLocalPosition(Random::Presentation().InsideUnitSphere() * force * seconds);
        co_await NextFrame();
    }
    // The target may be destroyed during a wait, so its handle is tested again.
    if (target) target->SetLocalPosition(rest);
}

}  // namespace

void TransformTweener::Describe(Fields& fields) {
    fields.Optional("force", m_force);
    fields.Optional("timer", m_timer);
}

void TransformTweener::Play(Component& host, SceneObject& target) {
    // A second shake begun midway would take a displaced position for its rest.
    if (!m_shake) m_shake = host.Start(Shake(&target, m_force, m_timer));
}

}  // namespace Orv
