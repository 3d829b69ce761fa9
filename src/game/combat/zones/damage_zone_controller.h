#pragma once

#include "engine/scene/component.h"
#include "game/combat/zones/damage_zone.h"
#include "game/combat/zones/i_damage_zone_controller.h"

namespace Orv {

/// The zones of a soldier's body. A collider that two zones list belongs to the first.
class DamageZoneController final : public Component, public virtual IDamageZoneController {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    float GetCoefficient(const Collider* collider) const override;
    CritZoneType GetDamageZone(const Collider* collider) const override;
    std::vector<Handle<Collider>> GetColliders() const override { return m_zonesByCollider.Keys(); }

private:
    const DamageZone* Find(const Collider* collider) const;

    std::vector<DamageZone> m_damageZones;
    OrderedMap<Handle<Collider>, const DamageZone*> m_zonesByCollider;
};

}  // namespace Orv
