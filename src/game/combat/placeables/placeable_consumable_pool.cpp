/*
 * Hands out devices and takes them back by switching their scene objects on and off. An inactive
 * object marks an idle device, and a new one is made when none is idle.
 */
#include "engine/inject/container.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/combat/placeables/checker_areas_of_consumables.h"
#include "game/combat/placeables/placeable_consumable.h"

namespace Orv {
namespace {

constexpr int kPoolStart = 4;  ///< Devices made at once when the pool is first asked for one.

}  // namespace

void PlaceableConsumablePool::Inject(Container& services) {
    m_world = &services.Get<World>();
    services.Fill(m_checker);
}

PlaceableConsumable& PlaceableConsumablePool::Make() {
    if (!m_holder) {
        SceneObject* root = m_world->FindObject("PlaceableConsumables");
        m_holder = root ? root : &m_world->CreateObject("PlaceableConsumables");
        // `m_holder` is already set, so these inner calls skip this block instead of recursing
        // without end. The first call ends with five devices: four idle and the one it returns.
        for (int i = 0; i < kPoolStart; ++i) Make().Owner().SetActive(false);
    }
    SceneObject& made = Instantiate("Consumables/PlaceableConsumable", Placement(m_holder));
    auto* device = made.GetComponent<PlaceableConsumable>();
    if (!device) throw std::logic_error("The placeable consumable template has no PlaceableConsumable");
    return *m_items.emplace_back(*device);
}

PlaceableConsumable& PlaceableConsumablePool::Spawn(int battleId, IConsumableBattle& consumable, std::optional<Vec3> position) {
    std::erase_if(m_items, [](const auto& item) { return !item; });
    PlaceableConsumable* device = nullptr;
    for (const auto& item : m_items) {
        if (!item->Owner().IsActive()) device = item.Get();
    }
    if (!device) device = &Make();
    device->Owner().SetActive(true);
    device->ToEmplace(battleId, consumable, *m_checker, position);
    return *device;
}

// The device stays in `m_items`, so a handle kept elsewhere remains valid and may later point to a
// device with another battle id.
void PlaceableConsumablePool::Despawn(PlaceableConsumable& device) {
    device.Owner().SetActive(false);
}

PlaceableConsumable* PlaceableConsumablePool::Find(int battleId) const {
    for (const auto& item : m_items) {
        // An idle device may still carry an old battle id, so the id alone is not enough.
        if (item && item->Emplaced() && item->BattleID() == battleId) return item.Get();
    }
    return nullptr;
}

}  // namespace Orv
