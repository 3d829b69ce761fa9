/*
 * Keeps a tracked vehicle's ground flag by counting its terrain contacts, and limits how often its
 * collisions are heard. The layer index looked up on network creation has to be in place before
 * the first contact, since terrain is told apart by it.
 */
#include "game/vehicles/tank_controller.h"

#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/effects/sound_kinds.h"

namespace Orv {

void TankController::OnNetworkCreated(NetworkView& view, int sender) {
    VehicleController::OnNetworkCreated(view, sender);
    m_terrainLayer = LayerIndex("Terrain");
}

bool TankController::IsTerrain(const Collider& collider) const {
    return collider.Owner().Layer() == m_terrainLayer;
}

void TankController::CollisionEnter(const Collision& collision) {
    if (!collision.collider) return;
    if (IsTerrain(*collision.collider)) {
        m_onGround = true;
        ++m_terrainContactCount;
    }
    CollisionSound(collision);
}

void TankController::CollisionExit(const Collision& collision) {
    if (!collision.collider || !IsTerrain(*collision.collider)) return;
    // The flag falls with the last contact: from a count of 2 the first exit leaves 1 and the flag
    // set, the second finds 1 and clears it.
    if (m_terrainContactCount-- == 1) m_onGround = false;
}

void TankController::CollisionSound(const Collision& collision) {
    // When two registered vehicles meet, the one with the lower player id makes the sound, so that
    // it is not heard twice.
    if (const ICollider* other = m_services->Get<ICollidersContainer>().GetCollider(collision.collider);
        other && other->Data().playerId < PlayerID())
        return;
    if (m_oldCollisionSound >= 0 && Time::Now() - m_oldCollisionSound < kCollisionSoundInterval) return;
    m_oldCollisionSound = Time::Now();
    const bool othersLayer = (m_othersLayerMask & LayerMask::OfLayer(collision.collider->Owner().Layer())) != LayerMask{};
    if (glm::length(collision.relativeVelocity) > kCollisionSoundSpeed && othersLayer)
        SendMessageToFX(Message::EffectRequest,
                        EffectRequest{.target = EffectTarget::Collision, .sound = SoundRequestType::Simple}.ToParameters());
}

}  // namespace Orv
