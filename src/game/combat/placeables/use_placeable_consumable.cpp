#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/combat/placeables/placeable_consumable_network.h"
#include "game/contracts/vehicles/i_turret_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {
namespace {

constexpr float kAheadReach = 3;    ///< Metres.
constexpr float kDropReach = 9;     ///< Metres.
constexpr float kEyeHeight = 1.5f;  ///< Metres above a soldier's feet.

}  // namespace

void UsePlaceableConsumable::Inject(Container& services) {
    services.Fill(m_pool, m_network, m_physics);
}

void UsePlaceableConsumable::Use(int viewId) {
    IConsumableBattle* consumable = Consumable().Get();
    if (!consumable) return;
    const Handle<IUnitBehaviour> owner = consumable->Owner();
    if (!owner) return Log::Error("{} has no owner to lay it", consumable->Name());
    const ITurretController* turret = owner->TurretController();
    const Ray ray = PlacementRay(*owner, turret ? turret->ShotPoint() : nullptr);
    const LayerMask ground = LayerMask::Of({"Default", "Terrain"});
    Vec3 point = ray.origin + ray.direction * kAheadReach;
    if (const auto hit = m_physics->Raycast(ray, kAheadReach, ground)) point = hit->point;
    if (const auto hit = m_physics->Raycast({point, -kUp}, kDropReach, ground))
        point = hit->point;
    else
        Log::Error("> max height");
    // A use that comes without an id of its own still needs one, so that live devices never share it.
    if (viewId == -1 && m_network) viewId = m_network->GetID();
    m_pool->Spawn(viewId, *consumable, point);
}

Ray UsePlaceableConsumable::PlacementRay(const IUnitBehaviour& owner, const SceneObject* camera) {
    // The camera is this client's view, so anybody else's device would land in front of the viewer and differ between clients.
    if (owner.IsMine() && camera) return {camera->Position(), camera->Forward()};
    return {owner.Transform().Position() + kUp * kEyeHeight, owner.Transform().Forward()};
}

}  // namespace Orv
