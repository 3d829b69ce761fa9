#pragma once

#include "engine/scene/component.h"
#include "game/combat/zones/damage_zone.h"

namespace Orv {

/// Tells what a hit on each part of a vehicle is worth, and keeps the parts' hit points.
class ICritZoneController : public virtual Object {
public:
    /// 1 for an unknown collider, and with an error for none.
    virtual float GetCoefficient(const Collider* collider) = 0;
    virtual void CheckOnBuffs(IBuffController& unit, IBuffDispatcher& dispatcher, const Collider* collider, int performer) = 0;
    /// A negative `delta` is damage.
    virtual void ChangeHealth(int delta, const Collider* collider) = 0;
    virtual void ChangeHealth(int delta, CritZoneType type) = 0;
    virtual void RepairAll() = 0;
};

/// The zones of a vehicle. Of several that match, the first counts.
class CritZoneController final : public Component, public virtual ICritZoneController {
public:
    void Describe(Fields& fields) override;

    float GetCoefficient(const Collider* collider) override;
    void CheckOnBuffs(IBuffController& unit, IBuffDispatcher& dispatcher, const Collider* collider, int performer) override;
    void ChangeHealth(int delta, const Collider* collider) override;
    void ChangeHealth(int delta, CritZoneType type) override;
    void RepairAll() override;

    const std::vector<CritZone>& Zones() const { return m_critZones; }

private:
    CritZone* Find(const Collider* collider);
    void ReportHighCoefficients() const;

    std::vector<CritZone> m_critZones;
    bool m_hasCheckedCoefficients = false;
};

}  // namespace Orv
