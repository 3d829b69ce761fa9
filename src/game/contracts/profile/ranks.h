#pragma once

#include "game/contracts/game_data/i_entity.h"

namespace Orv {

class IProfile;

/// One row of the rank table.
class RankInfo final : public virtual IUIItem {
public:
    /// `id` is the rank's level. Its bar shows the profile's experience as of now.
    RankInfo(int id, std::string name, SharedSprite sprite, std::vector<CurrencyValue> awards, std::vector<CurrencyValue> daily,
             const IProfile& profile);

    int ID() const override { return m_id; }
    std::string Name() const override { return m_name; }
    SharedSprite Sprite() const override { return m_sprite; }
    Orv::Status Status() const override { return m_status; }
    void SetStatus(Orv::Status status) { m_status = status; }

    const std::vector<CurrencyValue>& Awards() const { return m_awards; }
    const std::vector<CurrencyValue>& Daily() const { return m_daily; }
    const Clamper& Exp() const { return m_exp; }
    void SetExp(const Clamper& exp) { m_exp = exp; }

private:
    int m_id;
    std::string m_name;
    SharedSprite m_sprite;
    Orv::Status m_status = Orv::Status::Locked;
    std::vector<CurrencyValue> m_awards;
    std::vector<CurrencyValue> m_daily;
    Clamper m_exp;
};

/// The rank table.
struct RanksInfo {
    std::vector<std::shared_ptr<RankInfo>> items;
};

/// A level that the player has reached, and what it pays. Travels boxed.
struct RankUp {
    RankUp() = default;
    RankUp(int level, int silver, int gold)
        : chevron(level), value1(CurrencyType::Silver, silver), value2(CurrencyType::Gold, gold) {}

    int chevron = 0;
    CurrencyValue value1;  ///< Silver.
    CurrencyValue value2;  ///< Gold.
};

using IUIRankInfo = RankInfo;
using IUIRanksInfo = RanksInfo;
using IUIRankUp = RankUp;

}  // namespace Orv
