/*
 * Casts a short ray down from the feet and names the material of the collider it hits, or the
 * default material when that collider has none.
 */
#include "game/effects/sound/ground_type_detector.h"

#include "engine/physics/physics.h"

namespace Orv {
namespace {

constexpr float kMaxRaycastDistance = 0.3f;  ///< Metres.
constexpr float kVerticalOriginCorrection = 0.02f;

}  // namespace

GroundTypeDetector::GroundTypeDetector(Physics& physics, SceneObject& feet, std::string defaultMaterial)
    : m_physics(&physics),
      m_feet(feet),
      m_defaultMaterial(std::move(defaultMaterial)),
      m_layers(~LayerMask::Of({"MainCollider"})) {}

std::optional<std::string> GroundTypeDetector::TryGetGroundMaterial() const {
    // Starting 0.02 above the feet keeps ground level with them ahead of the ray, which leaves
    // 0.28 of reach below.
    const Ray probe{m_feet->Position() + kUp * kVerticalOriginCorrection, -kUp};
    const auto hit = m_physics->Raycast(probe, kMaxRaycastDistance, m_layers, Triggers::Ignore);
    if (!hit) return std::nullopt;
    return hit->collider->Material().empty() ? m_defaultMaterial : hit->collider->Material();
}

}  // namespace Orv
