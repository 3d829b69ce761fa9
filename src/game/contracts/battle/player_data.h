#pragma once

#include <array>

#include "engine/core/bytes.h"
#include "engine/core/reactive.h"
#include "game/contracts/battle/player_stat.h"
#include "game/contracts/clans/clan_rank.h"
#include "game/contracts/game_data/i_entity.h"

namespace Orv {

class IUnitBehaviour;
class IUnitHangar;

/// What a player's client tells the room about the player, once.
struct PlayerDetails {
    int id = -1;       ///< The actor number of a human; 900 and up for a bot.
    std::string name;  ///< May end in '#' and a suffix.
    int level = 0;
    int innerID = 0;  ///< The profile id; minus its id for a bot.
    bool isVip = false;
    std::string country;
    int clanID = 0;  ///< -1 for none.
    std::string clanName;
    std::string clanImage;
    bool clanIsVip = false;
    int clanBuff = 0;  ///< -1 for none.
    int clanBuffLevel = 0;
    ClanRank rank = ClanRank::None;
    bool isBot = false;
    int maxRespawns = 0;

    bool operator==(const PlayerDetails&) const = default;
};

/// What the lists show of the unit that a player has chosen.
struct ChosenUnit {
    std::string name;
    UnitClass unitClass = UnitClass::Light;
    int level = 0;
    bool isPremium = false;
};

/// One player of a battle, human or bot. It is shared, and outlives the player's units. Only its details travel, little-endian.
class PlayerData final : public virtual IUIItem {
public:
    static constexpr std::uint8_t kTypeCode = 69;

    explicit PlayerData(PlayerDetails details = {}) : m_details(std::move(details)) {}

    /// Enters the player into the battle's records and finds out whether it is the local one.
    void Init(PlayerStats& gameStat);

    const PlayerDetails& Details() const { return m_details; }
    int ID() const override { return m_details.id; }
    std::string Name() const override { return m_details.name; }
    SharedSprite Sprite() const override { return nullptr; }
    Orv::Status Status() const override { return Orv::Status::Unlocked; }
    /// The name up to its first '#'.
    std::string NameSimple() const { return m_details.name.substr(0, m_details.name.find('#')); }
    bool IsBot() const { return m_details.isBot; }
    bool IsMe() const { return m_isMe; }
    int PlayerLevel() const { return m_details.level; }
    void SetPlayerLevel(int level) { m_details.level = level; }

    bool HasClan() const { return !m_details.clanName.empty(); }
    int ClanID() const { return m_details.clanID; }
    const std::string& ClanName() const { return m_details.clanName; }
    /// The names of sprites.
    const std::string& ClanImage() const { return m_details.clanImage; }
    std::string ClanRankImage() const;

    /// -1 until one is assigned.
    int Team() const { return m_team; }
    void SetTeam(int team) { m_team = team; }
    /// Has left the room.
    bool IsLeave() const { return m_isLeave; }
    void SetIsLeave(bool isLeave) { m_isLeave = isLeave; }

    /// The catalogue id of the chosen unit; 0 for none.
    const Reactive<int>& ReactiveCurrentUnitID() const { return m_currentUnitID; }
    int CurrentUnitID() const { return m_currentUnitID.Get(); }
    void SetUnit(int unitId) { m_currentUnitID.Set(unitId); }
    const ChosenUnit& Chosen() const { return m_chosen; }
    void SetChosen(const IUnitHangar& unit);
    /// On the player's own client: takes the choice and announces it to the others.
    void SetUnitData(const IUnitHangar& unit);

    /// The unit in the scene, while there is one.
    const Handle<IUnitBehaviour>& CurrentUnit() const { return m_currentUnit; }
    void SetUnitBehavior(Handle<IUnitBehaviour> unit);
    /// Its last unit is dead, or gone.
    bool IsDestroyed() const;

    const StatisticValues& CommonItems() const { return m_statistics; }
    int GetStatisticItem(StatisticParameter parameter, int defaultValue = 0) const {
        return m_statistics.ValueOr(parameter, defaultValue);
    }
    /// False, and no change, when the parameter is already there.
    bool AddStatisticItem(StatisticParameter parameter, int value) { return m_statistics.TryAdd(parameter, value); }
    void ChangeStatisticItem(StatisticParameter parameter, int value, bool replace);
    void ClearStatistics() { m_statistics.clear(); }

    Bytes Serialize() const;
    /// Throws `MalformedBytes` for a body that ends before its fields.
    static std::shared_ptr<PlayerData> Deserialize(ByteSpan bytes);

private:
    PlayerDetails m_details;
    int m_team = -1;
    bool m_isMe = false;
    bool m_isLeave = false;
    bool m_hasHadUnit = false;
    Reactive<int> m_currentUnitID;
    ChosenUnit m_chosen;
    Handle<IUnitBehaviour> m_currentUnit;
    StatisticValues m_statistics;
};

using IUIPlayer = PlayerData;
using SharedPlayer = std::shared_ptr<PlayerData>;
using PlayerList = std::vector<SharedPlayer>;
/// By team number.
using TeamLists = std::array<PlayerList, 2>;

constexpr bool IsTeam(int number) {
    return number == 0 || number == 1;
}
constexpr int OtherTeam(int team) {
    return 1 - team;
}

}  // namespace Orv
