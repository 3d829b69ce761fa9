#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/contracts/battle/statistic_parameter.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IMainData;
class Parameters;

/// Whom a statistic item speaks of, or how it is shown.
ENUM(StatisticItemType, None, Empty, Simple, Self, Target, BigNumber);

/// One counted value: a deed of the local player in a battle, a sum of deeds, or a figure on a player's card.
class StatisticItem final : public virtual Object {
public:
    /// What a deed tells beyond its value. Each kind of deed fills only its own.
    struct Details {
        int victimUnitId = -1;
        int victimPlayerId = 0;  ///< The profile id.
        int consumableId = 0;
        int weaponId = 0;
        int damage = 0;  ///< Of a shot.
        int buffId = 0;  ///< Of a captured base.
        std::vector<int> debuffs;
        std::vector<int> performerBuffs;
        std::vector<int> victimBuffs;
    };

    StatisticItem(StatisticParameter parameter, float value, StatisticItemType type = StatisticItemType::Simple, int unitId = -1);
    /// A deed, from the values of a `StatisticUpdate` message, read by the record of its kind (`statistic_deeds.h`).
    StatisticItem(StatisticParameter parameter, const Parameters& values);

    StatisticParameter Parameter() const { return m_parameter; }
    StatisticItemType Type() const { return m_type; }
    /// -1 for none.
    int UnitID() const { return m_unitId; }
    float Value() const { return m_value; }
    int ValueInt() const;
    /// Game time.
    float Time() const { return m_time; }
    const Details& More() const { return m_details; }

    /// The value is a share of 1.
    bool Percented() const;
    std::string Postfix() const { return Percented() ? "%" : ""; }
    /// "38%", "12 345", or for a big number "1 234 K".
    std::string ValueStr() const;
    /// What the item's kind tells beyond its value, for a log: "Shell: 1; Damage:22", a victim's name, or "NULL".
    std::string AdditionalInfo(IMainData& catalogue) const;
    /// The item for a log, in its kind's own form: "[12.5] Kills: 1; From: 40 To 77".
    std::string ToString() const;

private:
    /// Which record the item is: the kind of deed, or how a sum or a figure is shown.
    enum class Kind { Plain, Empty, Simple, BigNumber, Self, Target, Hit, Kill, Shot, Capture, Deaths, Score };

    static Kind KindOf(StatisticItemType type);
    /// The record that a deed of this parameter makes.
    static Kind KindOfDeed(StatisticParameter parameter);
    /// The victim that a record of another's unit names: its unit, or for a kill its player.
    int VictimId() const;

    Kind m_kind;
    StatisticParameter m_parameter;
    StatisticItemType m_type;
    int m_unitId;
    float m_value;  ///< In the parameter's own unit.
    float m_time;   ///< Seconds of game time, to the hundredth.
    Details m_details;
};

using StatisticItems = std::vector<StatisticItem>;

/// One sum for each parameter, in the order of their first appearance.
StatisticItems SummStatByParameter(const StatisticItems& items);
/// The same for each unit and parameter.
StatisticItems SummStatByUnitID(const StatisticItems& items);

}  // namespace Orv
