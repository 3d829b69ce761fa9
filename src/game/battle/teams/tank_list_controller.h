/*
 * Declares a bus sender that takes spotting and destruction calls through IUnitClassIndicators.
 * The spotting calls carry unit pointers, while the private SetVisibleReceive and UnitDestroyedNet
 * take plain integer ids. The service pointers start out null, so nothing may go through them
 * before they are assigned.
 */
#pragma once

#include "game/contracts/battle/i_team_manager.h"
#include "game/foundation/bus/pun_sender_base.h"

namespace Orv {

class IBattleController;
class IGameController;
class IUI;

/// The network's side of spotting: it spreads changes of detectability and the destruction of units.
class TankListController final : public PunSenderBase, public IUnitClassIndicators {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void UnitDetected(IUnitBehaviour* detected, IUnitBehaviour* performer) override;
    void UnitUndetected(IUnitBehaviour* target, int detectability) override;
    void UnitDestroyed(int playerID, int unitID) override;

private:
    void OnFirstFrame() override;
    void SetVisibleReceive(int playerId, int spotterId, int detectability);
    void UnitDestroyedNet(int playerId, int unitId);

    IUI* m_ui = nullptr;
    ITeamManager* m_teamManager = nullptr;
    IGameController* m_gameController = nullptr;
    IBattleController* m_battleController = nullptr;
};

}  // namespace Orv
