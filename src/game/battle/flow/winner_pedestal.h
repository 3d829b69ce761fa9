#pragma once

#include "game/battle/flow/battle_ending.h"
#include "game/contracts/battle/i_winner_pedestal.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

/// Ends the battle in place of the game controller, and puts the winners' soldiers on show by their places.
class WinnerPedestal final : public MonoSenderBase, public IWinnerPedestal {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { m_services = &services; }
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnFirstFrame() override;
    Routine EndTeamBattle(BattleOutcome outcome);
    Routine ShowWinner(int unitId, int place);

    std::vector<Handle<SceneObject>> m_places;  ///< From the first on.
    Container* m_services = nullptr;
    bool m_hasEnded = false;
};

}  // namespace Orv
