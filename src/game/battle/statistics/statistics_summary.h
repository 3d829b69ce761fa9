#pragma once

#include "game/contracts/battle/battle_result.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/game_data/clamper.h"
#include "game/contracts/profile/money.h"

namespace Engine {
class KeyValueStore;
}

namespace Orv {

class IPlayerListInfo;
class IProfile;

/// What a battle brought and cost, with or without VIP. Costs are negative.
struct BattleAccount {
    using Values = std::vector<CurrencyValue>;

    Values earned;  ///< In every currency, and the rating.
    Values award;   ///< Silver, then gold, like all below.
    Values ammo;
    Values consumables;
    Values fee;  ///< The clan's; empty without one.
    Values result;
};

/// The figures of the battle result window.
class StatisticsSummary final : public virtual Object {
public:
    StatisticsSummary(BattleResult result, const IProfile& profile, IPlayerListInfo& playerList);

    int Place() const;
    int Level() const;
    /// Within the level.
    Clamper Exp() const;
    int CurrentExp() const { return Exp().Whole(); }
    /// The experience when this was last asked, in whichever run; the store keeps it.
    int PreviousExp(KeyValueStore& store) const;

    BattleResult battleResult;
    PlayerList players;
    bool isVip;
    BattleAccount normal;
    BattleAccount premium;

private:
    const IProfile& m_profile;
    const IPlayerListInfo& m_playerList;
};

using IUIBattleResult = StatisticsSummary;

}  // namespace Orv
