#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/game_data/vehicle_upgrades.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_ui_statistics.h"

namespace Orv {

class StatisticItem;

/// The statistics card of one player, the local one or another.
struct PersonalStatistics final : IUIStatistics {
    using Items = std::vector<std::shared_ptr<StatisticItem>>;

    static constexpr int kHighestChevron = 35;
    static constexpr auto RankStr = "Rank_Name";

    explicit PersonalStatistics(const IProfile& localProfile) : m_profile(localProfile) {}

    bool Me() const override { return me; }
    /// The local player's level, whoever the card shows.
    int Rank() const { return m_profile.LevelCalculator().Level(); }
    /// Also brings the rating down to the highest chevron.
    int Chevron() { return rating = std::min(rating, kHighestChevron); }
    bool HasClan() const { return clanID > 0; }

    int id = 0;
    std::string name;
    SharedSprite sprite;
    int rating = 0;  ///< The player's level.
    Clamper exp;     ///< Within that level.
    int score = 0;   ///< This week's.
    int clanID = 0;
    int time = -1;
    bool me = false;
    bool isFriend = false;
    bool isOnline = false;
    OrderedMap<int, VehicleUpgrades> units;
    Items statisticItemsTop;
    Items statisticItemsLines;

private:
    const IProfile& m_profile;
};

}  // namespace Orv
