#pragma once

#include <set>

#include "game/contracts/battle/i_team_manager.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IBattleController;
class IPlayerListController;
class IPlayerListInfo;
class IUI;
enum class KelWindow : int;
struct ShellHitInfo;

/// Shows allies from their creation on, and enemies for as long as somebody sees them.
class TeamManager final : public MonoSenderBase, public ITeamManager {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void UnitCreated(IUnitBehaviour& unit) override;
    void UnitDetected(IUnitBehaviour* detected, IUnitBehaviour* performer, IndicationReason reason) override;
    void UnitUndetected(IUnitBehaviour* unit, IUnitBehaviour* performer) override;

private:
    /// A unit that someone sees, and who does.
    struct VisibleUnit {
        Handle<IUnitBehaviour> unit;
        std::set<int> whoView;  ///< Player ids.
    };

    void OnFirstFrame() override;
    Routine Introduce(Handle<IUnitBehaviour> unit);
    void OnUnitKilled(const ShellHitInfo& hit);
    void UnitBattleDestroyed(IUnitBehaviour& destroyed);
    /// The last viewer takes the unit off the map.
    void RemoveViewer(int playerId, int viewerId);
    void SendIndicator(Message message, IUnitBehaviour& unit, IndicationReason reason, std::vector<KelWindow> windows);

    IUI* m_ui = nullptr;
    IPlayerListInfo* m_playerListInfo = nullptr;
    IPlayerListController* m_playerListController = nullptr;
    IBattleController* m_battleController = nullptr;

    OrderedMap<int, VisibleUnit> m_visibleUnitsOnMap;  ///< By player id.
};

}  // namespace Orv
