/*
 * Turns a reward's JSON into an item of the matching kind and compares such items by value.
 * ReadRewardChainsItem settles the kind, then Read demands every field that this kind needs. Any
 * gap gives null, and RewardChainsData::Read answers a null by rejecting the whole chain, so no
 * half-filled reward gets through.
 */
#include "game/economy/chains/reward_chains_item.h"

#include <algorithm>

#include "game/foundation/json/extract.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv::RewardChains {
namespace {

// Premium time and consumables share this, so that their durations are written in the same format.
std::string TimeText(int seconds) {
    return KelTools::GetTimeString(seconds, 2, true, true, false, true, false);
}

template <class T>
const T* Same(const IRewardChainsItem& other) {
    // The pointer form of the cast gives null for another kind, so each Equals can answer false
    // without an exception.
    return dynamic_cast<const T*>(&other);
}

template <class T>
std::optional<T> Field(const Json& data, std::string_view key) {
    // None stands both for a missing key and for a value that cannot be converted; callers do not
    // tell them apart.
    return data.Contains(key) ? Convert<T>(data[key]) : std::nullopt;
}

std::optional<CurrencyType> Currency(const Json& data) {
    const auto name = Field<std::string>(data, "currency");
    // An unknown currency name ends up as none too, which makes the reward unreadable instead of
    // paying it in some default currency.
    return name ? ParseEnum<CurrencyType>(*name) : std::nullopt;
}

std::shared_ptr<IRewardChainsItem> Read(ItemType type, const Json& data) {
    switch (type) {
    case ItemType::money: {
        const auto currency = Currency(data);
        const auto value = Field<std::int64_t>(data, "value");
        // The test is for presence, not for size: an amount of 0 still makes an item.
        if (currency && value) return std::make_shared<RewardChainsItemMoney>(*currency, *value);
        return nullptr;
    }
    case ItemType::vip: {
        const auto seconds = Field<int>(data, "seconds");
        return seconds ? std::make_shared<RewardChainsItemVip>(*seconds) : nullptr;
    }
    case ItemType::ammunition: {
        const auto currency = Currency(data);
        const auto percentage = Field<float>(data, "percentage");
        if (currency && percentage) return std::make_shared<RewardChainsItemAmmo>(*currency, *percentage);
        return nullptr;
    }
    case ItemType::unit: {
        const auto unitId = Field<int>(data, "unitId");
        return unitId ? std::make_shared<RewardChainsItemVehicle>(*unitId) : nullptr;
    }
    case ItemType::consumable: {
        const auto id = Field<int>(data, "consumableId");
        const auto amount = Field<int>(data, "amount");
        const auto slotType = Field<int>(data, "slotType");
        const auto hours = Field<int>(data, "lifetime");
        // The record gives the lifetime in hours and the item keeps seconds, so 24 becomes 86400.
        // All four fields are required, even when their value is 0.
        if (id && amount && slotType && hours)
            return std::make_shared<RewardChainsItemConsumable>(*id, *amount, *slotType, *hours * 3600);
        return nullptr;
    }
    // A kind without a case above gives null, just like a missing field.
    default: return nullptr;
    }
}

}  // namespace

bool RewardChainsItemMoney::Equals(const IRewardChainsItem& other) const {
    const auto* money = Same<RewardChainsItemMoney>(other);
    return money && money->currencyType == currencyType && money->value == value;
}

std::optional<std::string> RewardChainsItemVip::GetTimeString() const {
    return TimeText(durationInSec);
}

bool RewardChainsItemVip::Equals(const IRewardChainsItem& other) const {
    const auto* vip = Same<RewardChainsItemVip>(other);
    return vip && vip->durationInSec == durationInSec;
}

bool RewardChainsItemAmmo::Equals(const IRewardChainsItem& other) const {
    const auto* ammo = Same<RewardChainsItemAmmo>(other);
    // The percentages are compared exactly, which suits values read from the same data but not
    // values that were calculated.
    return ammo && ammo->currencyType == currencyType && ammo->percentage == percentage;
}

bool RewardChainsItemVehicle::Equals(const IRewardChainsItem& other) const {
    const auto* unit = Same<RewardChainsItemVehicle>(other);
    return unit && unit->id == id;
}

std::optional<std::string> RewardChainsItemConsumable::GetTimeString() const {
    // A lifetime of 0 hours shows no time at all, while 1 hour is stored as 3600 and gets a text.
    if (lifeTime < 1) return std::nullopt;
    return TimeText(lifeTime);
}

bool RewardChainsItemConsumable::Equals(const IRewardChainsItem& other) const {
    const auto* item = Same<RewardChainsItemConsumable>(other);
    return item && item->consumableId == consumableId && item->amount == amount && item->slotType == slotType &&
           item->lifeTime == lifeTime;
}

std::shared_ptr<IRewardChainsItem> ReadRewardChainsItem(const Json& data) {
    std::string name = ExtractOrDefault<std::string>(data, "type", "");
    // Lower case makes "Money" match the enumerator `money`. The character is taken as unsigned
    // because std::tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A kind that this game cannot pay reads as a module, which carries nothing.
    const ItemType type = ParseEnum<ItemType>(name).value_or(ItemType::module);
    // The kind `none` is logged twice, here and with the general message below; a module gets only
    // the latter.
    if (type == ItemType::none) Log::Error("itemType == ItemType.none");
    if (type == ItemType::none || type == ItemType::module) {
        Log::Error("Error while parsing IRewardChainsAbstractItem type data");
        return nullptr;
    }
    return Read(type, data);
}

}  // namespace Orv::RewardChains
