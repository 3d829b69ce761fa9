#pragma once

#include <map>

#include "engine/scene/routine.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IBattleController;
class IUnitBehaviour;
class PlaceableConsumable;
class PlaceableConsumableNetwork;

/// Looks four times a second at every unit of the battle and every laid device: which units each device acts on, which of
/// overlapping devices of one kind act, and, on the master, which devices should activate.
class CheckerAreasOfConsumables final : public Object {
public:
    /// The devices of one kind whose areas hold a unit.
    class InfluencesOnUnit {
    public:
        explicit InfluencesOnUnit(int playerId) : m_playerId(playerId) {}
        int PlayerID() const { return m_playerId; }
        IUnitBehaviour* Unit() const { return m_unit.Get(); }
        bool UpdateUnit(IUnitBehaviour& unit);
        int Count() const { return static_cast<int>(m_influences.size()); }
        void Add(PlaceableConsumable& device);
        void Remove(const PlaceableConsumable& device);
        /// Leaves in each kind's list only the devices that the kind's overlap rule lets act.
        void ToUpdateInfluences();
        void GetInfluencingConsumables(std::vector<Handle<PlaceableConsumable>>& into) const;

    private:
        int m_playerId;
        Handle<IUnitBehaviour> m_unit;
        std::map<int, std::vector<Handle<PlaceableConsumable>>> m_influences;  ///< By catalogue id.
    };

    CheckerAreasOfConsumables();
    void Inject(Container& services) override;

    void ToObserve(PlaceableConsumable& device);
    bool IsObserved(const PlaceableConsumable& device) const;
    void Check();

    void PrintUnitsUnderEffects() const;
    void PrintInfluences() const;
    void PrintObservableConsumables() const;

private:
    void OnChangedStatusEmplace(int battleId, bool emplaced);
    void Forget(const PlaceableConsumable& device);
    void Stop();

    IBattleController* m_battleController = nullptr;
    PlaceableConsumableNetwork* m_network = nullptr;
    RoutineHandle m_interval;
    std::map<int, Handle<PlaceableConsumable>> m_consumables;  ///< By battle id.
    std::map<int, InfluencesOnUnit> m_influences;              ///< By player id.
    std::vector<Handle<PlaceableConsumable>> m_influencing;
    std::vector<Handle<PlaceableConsumable>> m_watched;  ///< Whose status is listened to.
};

}  // namespace Orv
