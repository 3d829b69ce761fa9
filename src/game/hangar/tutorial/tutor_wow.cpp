/*
 * Switches scenery of the tutorial map when the player reaches or looks at a call-out. A trigger
 * contact and the caster's ray both end in Activate, which accepts only the kind the call-out is
 * set up for, swaps its objects at once and leaves one more pair to a delayed routine.
 */
#include "game/hangar/tutorial/tutor_wow.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/contracts/vehicles/i_collider.h"

namespace Orv {
namespace {

constexpr std::string_view kPlayerLayers[] = {"MainCollider", "Player", "Bot2"};
constexpr std::string_view kCallOutLayer = "Bonus";

}  // namespace

void Tutor_WOW::Describe(Fields& fields) {
    fields.Optional("act", m_act);
    fields.Optional("deact", m_deact);
    fields.Optional("timeAct", m_timeAct);
    fields.Optional("timeDeact", m_timeDeact);
    fields.Optional("sec", m_sec);
    fields.Optional("forCast", m_forCast);
    fields.Optional("byLayerPlayer", m_byLayerPlayer);
}

void Tutor_WOW::Inject(Container& services) {
    m_colliders = services.TryGet<ICollidersContainer>();
}

void Tutor_WOW::ObjectWork(const std::vector<Handle<SceneObject>>& objects, bool value) {
    for (const auto& object : objects) {
        // Empty handles are skipped, so a gap in the authored list does no harm to the rest.
        if (object) object->SetActive(value);
    }
}

// Nothing records that it has already acted: a call-out that stays in view is activated again at
// each cast and starts another timed part.
void Tutor_WOW::Activate(bool isRayCast) {
    if (isRayCast != m_forCast) return;
    Start(TimedPart());
    ObjectWork(m_act, true);
    ObjectWork(m_deact, false);
}

Routine Tutor_WOW::TimedPart() {
    co_await Seconds(m_sec);
    if (m_timeAct) m_timeAct->SetActive(true);
    if (m_timeDeact) m_timeDeact->SetActive(false);
}

void Tutor_WOW::OnTriggerEntered(Collider& other) {
    if (m_forCast) return;
    if (m_byLayerPlayer) {
        const std::string layer = LayerName(other.Owner().Layer());
        if (std::ranges::find(kPlayerLayers, layer) == std::end(kPlayerLayers)) return;
    } else {
        // Without a colliders container no owner can be found, and the contact is ignored.
        const ICollider* owner = m_colliders ? m_colliders->GetCollider(other) : nullptr;
        if (!owner || !owner->IsMine()) return;
    }
    Activate(false);
}

void TutorWOWCaster::Describe(Fields& fields) {
    fields.Optional("mask", m_mask);
}

void TutorWOWCaster::OnFirstFrame() {
    // The caster works only in offline mode and removes itself otherwise.
    if (!Rooms().OfflineMode()) return DestroyComponent();
    Start(Cast());
}

void TutorWOWCaster::Inject(Container& services) {
    services.Fill(m_physics);
}

Routine TutorWOWCaster::Cast() {
    while (true) {
        const Ray ray{Owner().Position(), Owner().Forward()};
        // Only the one hit returned is examined, so an object of another layer that is hit instead
        // hides the call-out behind it.
        if (const auto hit = m_physics->Raycast(ray, kReach, m_mask); hit && hit->collider) {
            SceneObject& object = hit->collider->Owner();
            if (LayerName(object.Layer()) == kCallOutLayer) {
                if (auto* callOut = object.GetComponent<Tutor_WOW>()) callOut->Activate(true);
            }
        }
        // The wait stands outside the hit test, so a miss waits too; without it the endless loop
        // would never give control back.
        co_await Seconds(kInterval);
    }
}

}  // namespace Orv
