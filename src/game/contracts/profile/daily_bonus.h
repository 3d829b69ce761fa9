#pragma once

#include "game/contracts/game_data/i_entity.h"

namespace Orv {

/// One day of the bonus calendar.
class DailyBonus final : public virtual IUIItem {
public:
    /// Reads {"day", "price"}. The day's marks are provisional until the calendar's index is set.
    explicit DailyBonus(const Json& record);

    int ID() const override { return m_day; }
    std::string Name() const override { return {}; }
    SharedSprite Sprite() const override;
    Orv::Status Status() const override { return Orv::Status::None; }
    /// A text key.
    std::string Description() const { return "UI_" + EnumName(m_currency.Type()); }
    const CurrencyValue& Currency() const { return m_currency; }
    /// Picks one of the currency's pictures.
    void SetSprite(int index);
    const std::string& SpriteName() const { return m_spriteName; }

    bool Completed() const { return m_isCompleted; }
    bool Current() const { return m_isCurrent; }
    void SetCompleted(bool isCompleted) { m_isCompleted = isCompleted; }
    void SetCurrent(bool isCurrent) { m_isCurrent = isCurrent; }

private:
    int m_day;
    CurrencyValue m_currency;
    std::string m_spriteName;
    bool m_isCompleted;
    bool m_isCurrent;
};

using DailyBonusList = std::vector<std::shared_ptr<DailyBonus>>;

/// The bonus calendar.
class DailyAwards final : public virtual Object {
public:
    explicit DailyAwards(DailyBonusList days) : m_days(std::move(days)) {}

    const DailyBonusList& Days() const { return m_days; }
    /// Today's bonus has been taken or shown.
    bool Obtained() const { return m_isObtained; }
    void SetObtained(bool isObtained) { m_isObtained = isObtained; }
    /// Makes the day at this position today, and those before it completed.
    void SetIndex(int index);

private:
    DailyBonusList m_days;
    bool m_isObtained = false;
};

using IUIDailyBonus = DailyBonus;
using IUIDailyAwards = DailyAwards;

}  // namespace Orv
