/*
 * Swaps a vehicle between its own collision and the rocking effects by turning the two sets of
 * parts on and off in opposite directions. The bumper and the body are looked up by path, and a
 * vehicle that lacks one is switched without it.
 */
#include "game/vehicles/physics_switch.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/effects/physics/physic_effects.h"
#include "game/vehicles/vehicle_controller.h"

namespace Orv {
namespace {

constexpr float kGravityWithoutEffects = 45;  ///< In the units of the physics' gravity, as a vehicle's set-up gives it.

}  // namespace

void ExtensionMethods::SwitchPhysics(VehicleController& vehicle, bool enable) {
    SceneObject& root = vehicle.Transform();
    vehicle.SetGravity(enable ? 0 : kGravityWithoutEffects);
    if (SceneObject* bumper = root.Find("Body/Bumper")) bumper->SetActive(!enable);
    if (SceneObject* body = root.Find("Body")) {
        if (auto* box = body->GetComponent<BoxCollider>()) box->SetEnabled(!enable);
    }
    auto& effects = root.GetOrAddComponent<PhysicEffects>();
    // Handed over before the switch below, so that the effects have their body when they start.
    effects.SetRigidbody(root.GetComponent<RigidBody>());
    effects.SetEnabled(enable);
}

}  // namespace Orv
