#pragma once

#include <memory>

#include "game/contracts/profile/money.h"
#include "game/foundation/prelude.h"

namespace Orv::RewardChains {

/// What a day of a chain pays.
ENUM(ItemType, none = 0, money = 1, vip = 2, ammunition = 3, unit = 4, consumable = 5, module = 6);

/// One reward of a day of a chain.
class IRewardChainsItem : public virtual Object {
public:
    virtual ItemType Type() const = 0;
    /// The text to show, if any.
    virtual std::optional<std::string> GetValue() const = 0;
    /// How long it lasts, if it does.
    virtual std::optional<std::string> GetTimeString() const = 0;
    virtual bool Equals(const IRewardChainsItem& other) const = 0;
};

/// Holds the kind of a reward.
class RewardChainsAbstractItem : public IRewardChainsItem {
public:
    explicit RewardChainsAbstractItem(ItemType type) : m_type(type) {}
    ItemType Type() const override { return m_type; }
    std::optional<std::string> GetValue() const override { return std::nullopt; }
    std::optional<std::string> GetTimeString() const override { return std::nullopt; }

private:
    ItemType m_type;
};

/// A reward of money.
class RewardChainsItemMoney final : public RewardChainsAbstractItem {
public:
    RewardChainsItemMoney(CurrencyType currency, std::int64_t value)
        : RewardChainsAbstractItem(ItemType::money), currencyType(currency), value(value) {}
    std::optional<std::string> GetValue() const override { return std::to_string(value); }
    bool Equals(const IRewardChainsItem& other) const override;

    CurrencyType currencyType;
    std::int64_t value;
};

/// A reward of VIP time.
class RewardChainsItemVip final : public RewardChainsAbstractItem {
public:
    explicit RewardChainsItemVip(int seconds) : RewardChainsAbstractItem(ItemType::vip), durationInSec(seconds) {}
    /// Whole hours.
    std::optional<std::string> GetValue() const override { return std::to_string(durationInSec / 3600); }
    std::optional<std::string> GetTimeString() const override;
    bool Equals(const IRewardChainsItem& other) const override;

    int durationInSec;
};

/// A reward of ammunition.
class RewardChainsItemAmmo final : public RewardChainsAbstractItem {
public:
    RewardChainsItemAmmo(CurrencyType currency, float percentage)
        : RewardChainsAbstractItem(ItemType::ammunition), currencyType(currency), percentage(percentage) {}
    std::optional<std::string> GetValue() const override { return fmt::format("{}", percentage); }
    bool Equals(const IRewardChainsItem& other) const override;

    CurrencyType currencyType;
    float percentage;  ///< Percent of the ammunition that is refilled.
};

/// A reward of a unit.
class RewardChainsItemVehicle final : public RewardChainsAbstractItem {
public:
    explicit RewardChainsItemVehicle(int unitId) : RewardChainsAbstractItem(ItemType::unit), id(unitId) {}
    bool Equals(const IRewardChainsItem& other) const override;

    int id;
};

/// A reward of a consumable.
class RewardChainsItemConsumable final : public RewardChainsAbstractItem {
public:
    RewardChainsItemConsumable(int consumableId, int amount, int slotType, int lifeTimeSeconds)
        : RewardChainsAbstractItem(ItemType::consumable),
          consumableId(consumableId),
          amount(amount),
          slotType(slotType),
          lifeTime(lifeTimeSeconds) {}
    std::optional<std::string> GetValue() const override { return std::to_string(amount); }
    /// Only for one that runs out.
    std::optional<std::string> GetTimeString() const override;
    bool Equals(const IRewardChainsItem& other) const override;

    int consumableId;
    int amount;
    int slotType;
    int lifeTime;  ///< Seconds.
};

/// Reads one reward; none, with the error logged, for a kind that cannot be paid or a field that is missing.
std::shared_ptr<IRewardChainsItem> ReadRewardChainsItem(const Json& data);

}  // namespace Orv::RewardChains
