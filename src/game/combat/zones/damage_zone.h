#pragma once

#include "engine/scene/routine.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/game_data/settings.h"

namespace Engine {
class Collider;
class Fields;
}  // namespace Engine

namespace Orv {

class IBuffController;
class IBuffDispatcher;

/// Buffs that a vehicle has while a zone's hit points are at or below a share.
struct BuffsByValue {
    void Describe(Fields& fields);
    /// Starts or stops the buffs when the share has been crossed, and tells the other clients.
    void Check(const Clamper& hp, IBuffController& unit, IBuffDispatcher& dispatcher, int performer);
    void Reset() { isActive = false; }

    float paramValue = 0;  ///< From 0 to 1.
    std::vector<int> buffs;
    bool isActive = false;
};

/// A part of a body: its colliders and what a hit there is worth. On a vehicle it can also have hit points, which count from
/// the first check of its buffs on and grow back once they are gone.
class DamageZone : public virtual Object {
public:
    void Describe(Fields& fields);

    void ChangeHealth(int delta);
    void CheckOnBuffs(IBuffController& unit, IBuffDispatcher& dispatcher, int performer);
    void Repair();

    std::string name;
    CritZoneType type = CritZoneType::None;
    std::vector<Handle<Collider>> colliders;
    float koefficient = 1;  ///< A factor on the damage that a hit here takes; at most 1.
    Settings parameters;

private:
    Clamper* HitPoints() { return m_unit ? parameters.Find(Setting::HP) : nullptr; }
    void CheckBuffs(int performer);
    Routine RepairOverTime();

    std::vector<BuffsByValue> m_buffs;
    float m_repairToPercent = 0.5f;  ///< The share of the maximum that one repair restores.
    float m_repairTime = 4;          ///< Seconds.

    RoutineHandle m_repair;
    Handle<IBuffController> m_unit;
    Handle<IBuffDispatcher> m_buffDispatcher;
};

/// A vehicle's zone, whose coefficient counts for its main collider alone.
struct CritZone final : DamageZone {
    void Describe(Fields& fields);

    Handle<Collider> collider;
};

}  // namespace Orv
